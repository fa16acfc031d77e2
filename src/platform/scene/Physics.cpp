/*
 * Runs a ray against the registered colliders that pass takesPart, asking each for its own nearest
 * hit through RaycastAt. Raycast keeps a single hit and shortens the range as it goes, while
 * RaycastAll keeps the full range and sorts at the end. Each cast has its own WorldMapCache, so
 * colliders under one parent can share its matrix and nothing stale is carried into the next cast.
 */
#include "platform/scene/Physics.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/scene/Collider.h"
#include "platform/scene/WorldMapCache.h"

namespace {

bool& hitBackfaces() {
    static bool value = false;
    return value;
}

bool takesPart(const Collider* c, int layerMask) {
    if (!c->enabled() || c->isDestroying()) return false;
    const GameObject* go = c->gameObject();
    if (go->isDestroying() || !go->activeInHierarchy()) return false;
    const int layer = go->layer();
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such layers
    // take no part.
    if (layer < 0 || layer > 31) return false;
    // With the default mask, whose bit 2 is clear, layer 2 yields 0 and layer 3 yields 1.
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    RaycastHit candidate;
    WorldMapCache maps;
    for (const Collider* c : Collider::all()) {
        if (!takesPart(c, layerMask)) continue;
        // Each later collider only has to beat the nearest hit so far.
        if (!c->RaycastAt(ray, candidate, maxDistance, maps.LocalToWorld(*c->transform()))) continue;
        // A collider can still report a hit exactly at the shortened range; on such a tie the
        // earlier collider in the list wins.
        if (found && candidate.distance >= hit.distance) continue;
        hit = candidate;
        maxDistance = candidate.distance;
        found = true;
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    RaycastHit candidate;
    WorldMapCache maps;
    for (const Collider* c : Collider::all()) {
        if (!takesPart(c, layerMask)) continue;
        if (c->RaycastAt(ray, candidate, maxDistance, maps.LocalToWorld(*c->transform())))
            hits.push_back(candidate);
    }
    // Stable, so hits at equal distance stay in the order of Collider::all().
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::queriesHitBackfaces() {
    return hitBackfaces();
}

void Physics::SetQueriesHitBackfaces(bool hit) {
    hitBackfaces() = hit;
}
