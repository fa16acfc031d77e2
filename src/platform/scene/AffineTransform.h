#pragma once

#include <glm/mat3x3.hpp>

#include "platform/math/MathTypes.h"

class Transform;

// A map p -> linear * p + translation: what an object's local-to-world matrix does, without the
// unused fourth row. Ray casts build it straight from the local values up the hierarchy, which
// costs a fraction of composing and inverting 4 x 4 matrices.
struct AffineTransform {
    glm::mat3 linear{1.0f};
    Vector3 translation{0.0f};

    // The object's map into its parent's space (position, rotation, scale).
    static AffineTransform Local(const Transform& transform);
    // The object's local-to-world map (equal to Transform::localToWorldMatrix()).
    static AffineTransform LocalToWorld(const Transform& transform);

    // This map after `inner`: p -> this(inner(p)).
    AffineTransform Compose(const AffineTransform& inner) const {
        return {linear * inner.linear, MultiplyPoint(inner.translation)};
    }

    Vector3 MultiplyPoint(const Vector3& p) const { return linear * p + translation; }
    Vector3 MultiplyVector(const Vector3& v) const { return linear * v; }
};
