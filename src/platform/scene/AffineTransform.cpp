#include "platform/scene/AffineTransform.h"

#include "platform/runtime/Transform.h"

AffineTransform AffineTransform::LocalToWorld(const Transform& transform) {
    glm::mat3 local = glm::mat3_cast(transform.localRotation());
    const Vector3& s = transform.localScale();
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    AffineTransform own{local, transform.localPosition()};
    const Transform* parent = transform.parent();
    if (!parent) return own;
    const AffineTransform up = LocalToWorld(*parent);
    return {up.linear * own.linear, up.MultiplyPoint(own.translation)};
}
