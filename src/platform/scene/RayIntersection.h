#pragma once

#include "platform/math/MathTypes.h"

// Intersection tests of a ray origin + t * direction (direction of any length, t >= 0) with
// triangles and boxes, in whatever space the caller works in.
class RayIntersection {
public:
    RayIntersection() = delete;

    struct TriangleHit {
        float t = 0.0f;
        // Barycentric weights of b and c; a has 1 - u - v.
        float u = 0.0f;
        float v = 0.0f;
    };

    // The triangle a, b, c; its front is the side that cross(b - a, c - a) points to. With
    // `frontOnly`, a ray that reaches the triangle from behind misses it. Edges and corners count
    // as hits.
    static bool Triangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                         const Vector3& c, bool frontOnly, TriangleHit& hit);

    // The entry and exit parameters of the ray through the box [lo, hi] clipped to [tMin, tMax];
    // false when the ray misses the box within that range. A ray that starts inside enters at tMin.
    static bool Box(const Vector3& origin, const Vector3& direction, const Vector3& lo, const Vector3& hi,
                    float tMin, float tMax, float& tEnter, float& tExit);
};
