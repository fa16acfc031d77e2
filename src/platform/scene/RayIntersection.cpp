#include "platform/scene/RayIntersection.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

bool RayIntersection::Triangle(const Vector3& origin, const Vector3& direction, const Vector3& a,
                               const Vector3& b, const Vector3& c, bool frontOnly, TriangleHit& hit) {
    // Moeller-Trumbore: solve origin + t * direction = a + u * (b - a) + v * (c - a).
    const Vector3 edge1 = b - a;
    const Vector3 edge2 = c - a;
    const Vector3 p = glm::cross(direction, edge2);
    const float det = glm::dot(edge1, p);
    // det = -dot(direction, cross(edge1, edge2)): positive when the ray meets the front side.
    if (det == 0.0f || !std::isfinite(det)) return false;
    if (frontOnly && det < 0.0f) return false;
    const float inverse = 1.0f / det;
    // Edges are widened by a hair so that a ray through an edge shared by two triangles (or two
    // neighbouring meshes) hits at least one of them despite rounding.
    constexpr float kEdge = 1e-5f;
    const Vector3 s = origin - a;
    const float u = glm::dot(s, p) * inverse;
    if (u < -kEdge || u > 1.0f + kEdge) return false;
    const Vector3 q = glm::cross(s, edge1);
    const float v = glm::dot(direction, q) * inverse;
    if (v < -kEdge || u + v > 1.0f + kEdge) return false;
    const float t = glm::dot(edge2, q) * inverse;
    if (t < 0.0f) return false;
    // Report the point inside the triangle, so interpolated values stay within its corners'.
    const float uIn = std::clamp(u, 0.0f, 1.0f);
    hit = {t, uIn, std::clamp(v, 0.0f, 1.0f - uIn)};
    return true;
}

bool RayIntersection::Box(const Vector3& origin, const Vector3& direction, const Vector3& lo,
                          const Vector3& hi, float tMin, float tMax, float& tEnter, float& tExit) {
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return false;
    }
    tEnter = tMin;
    tExit = tMax;
    return true;
}
