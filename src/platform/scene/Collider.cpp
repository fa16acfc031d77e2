/*
 * Tracks living colliders and wraps the shape test of the derived classes. Raycast builds the
 * object's world map and passes it to RaycastAt, which refuses unusable rays, lets RaycastShape
 * find the hit and adds the owner fields.
 */
#include "platform/scene/Collider.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"

namespace {
std::vector<Collider*>& registry() {
    // Never destroyed: objects still alive when the program exits unregister after statics are gone.
    static auto* colliders = new std::vector<Collider*>();
    return *colliders;
}
}  // namespace

Collider::Collider() {
    registry().push_back(this);
}

Collider::~Collider() {
    std::erase(registry(), this);
}

const std::vector<Collider*>& Collider::all() {
    return registry();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    return RaycastAt(ray, hit, maxDistance, AffineTransform::LocalToWorld(*transform()));
}

bool Collider::RaycastAt(const Ray& ray, RaycastHit& hit, float maxDistance,
                         const AffineTransform& toWorld) const {
    // The negated comparison also refuses a NaN distance, which `maxDistance < 0` would let
    // through.
    if (ray.direction == Vector3(0.0f) || !(maxDistance >= 0.0f)) return false;
    // Filling a local first leaves the caller's hit untouched on a miss.
    RaycastHit found;
    if (!RaycastShape(ray, maxDistance, toWorld, found)) return false;
    found.collider = const_cast<Collider*>(this);
    found.gameObject = gameObject();
    found.transform = transform();
    hit = found;
    return true;
}
