/*
 * Sets, grows and tests a box by converting between corners and centre with half sizes.
 */
#include "platform/scene/Bounds.h"

#include <glm/common.hpp>

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
    // Corners 2 and 6 give centre 4 and half size 2.
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x && point.y <= hi.y &&
           point.z <= hi.z;
}
