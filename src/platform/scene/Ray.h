#pragma once

#include <glm/geometric.hpp>

#include "platform/math/MathTypes.h"

// A half-line in world space. The direction is kept at unit length, so distances along the ray
// are world units; a zero direction stays zero and hits nothing.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(normalized(towards)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static Vector3 normalized(const Vector3& v) {
        const float length = glm::length(v);
        return length > 0.0f ? v / length : Vector3(0.0f);
    }
};
