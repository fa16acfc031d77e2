#pragma once

#include <limits>
#include <vector>

#include "platform/scene/Ray.h"
#include "platform/scene/RaycastHit.h"

// Ray casts against the scene's colliders: only enabled colliders on objects that are active in
// the hierarchy (and not being destroyed) and whose layer is in the mask take part. Colliders may
// sit under scaled, rotated and mirrored parents; their world matrices are used as they are at the
// moment of the cast.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Layer 2 is the "Ignore Raycast" layer, left out unless a mask names it.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;

    // The nearest hit within maxDistance, if any.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    // Every hit within maxDistance, one per collider, nearest first (ties in collider creation order).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);

    // Whether triangles are hit from behind too. Off by default: a ray from outside a closed mesh
    // hits its near side, and a ray starting inside a mesh does not hit it.
    static bool queriesHitBackfaces();
    static void SetQueriesHitBackfaces(bool hit);
};
