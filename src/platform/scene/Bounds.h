#pragma once

#include "platform/math/MathTypes.h"

// An axis-aligned box given by its centre and half sizes.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& centre, const Vector3& size) : center(centre), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi);
    // Grows the box to hold the point.
    void Encapsulate(const Vector3& point);
    bool Contains(const Vector3& point) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};
