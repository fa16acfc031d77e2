#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/scene/AffineTransform.h"
#include "platform/scene/Ray.h"
#include "platform/scene/RaycastHit.h"

// Something a ray cast can hit. Colliders register themselves while they exist; Physics casts
// against those that are enabled, on objects active in the hierarchy, in the layers asked for.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Casts against this collider alone (enabled or not): the nearest hit within maxDistance,
    // with every field of `hit` filled.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // Every collider alive, in creation order.
    static const std::vector<Collider*>& all();

protected:
    Collider();
    // The nearest hit of the world-space ray within maxDistance, with `toWorld` the object's
    // local-to-world map; fills everything but the collider, object and transform fields.
    virtual bool RaycastShape(const Ray& ray, float maxDistance, const AffineTransform& toWorld,
                              RaycastHit& hit) const = 0;

private:
    friend class Physics;
    bool RaycastAt(const Ray& ray, RaycastHit& hit, float maxDistance, const AffineTransform& toWorld) const;

    bool enabled_ = true;
};
