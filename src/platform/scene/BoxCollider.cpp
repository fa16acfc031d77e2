/*
 * Casts a world ray against the box by carrying it into the object's own space, where the box is
 * axis-aligned. The local direction is not renormalised, so a distance along the local ray is the
 * same number along the world ray and compares directly with maxDistance.
 */
#include "platform/scene/BoxCollider.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/scene/AffineTransform.h"
#include "platform/scene/RayIntersection.h"

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, const AffineTransform& toWorld,
                               RaycastHit& hit) const {
    const glm::mat3& linear = toWorld.linear;
    const float det = glm::determinant(linear);
    // An object flattened by a zero scale has no inverse map, so it is never hit.
    if (det == 0.0f || !std::isfinite(det)) return false;
    const glm::mat3 toLocal = glm::inverse(linear);
    const Vector3 origin = toLocal * (ray.origin - toWorld.translation);
    const Vector3 direction = toLocal * ray.direction;
    // A negative size would swap lo and hi; the absolute value keeps them in order.
    const Vector3 half = glm::abs(size_) * 0.5f;
    const Vector3 lo = center_ - half;
    const Vector3 hi = center_ + half;
    const bool inside = origin.x > lo.x && origin.y > lo.y && origin.z > lo.z && origin.x < hi.x &&
                        origin.y < hi.y && origin.z < hi.z;
    if (inside) return false;
    float tEnter = 0.0f, tExit = 0.0f;
    if (!RayIntersection::Box(origin, direction, lo, hi, 0.0f, maxDistance, tEnter, tExit)) return false;

    // The entry face is the one whose slab the ray entered last.
    const Vector3 local = origin + direction * tEnter;
    int axis = 0;
    float bestGap = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float gap = std::min(std::abs(local[i] - lo[i]), std::abs(local[i] - hi[i]));
        // With half sizes of 1, a hit at (1, 0.2, 0) from the centre has gaps 0, 0.8 and 1, so x
        // wins.
        if (half[i] > 0.0f && gap / half[i] < bestGap) {
            bestGap = gap / half[i];
            axis = i;
        }
    }
    Vector3 localNormal(0.0f);
    localNormal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
    hit.point = ray.GetPoint(tEnter);
    hit.distance = tEnter;
    // The inverse transpose keeps the normal perpendicular to the face under uneven scale.
    hit.normal = glm::normalize(glm::transpose(toLocal) * localNormal);
    return true;
}
