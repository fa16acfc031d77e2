/*
 * Builds an object's affine map from its local values, then its world map by recursing up through
 * the parents.
 */
#include "platform/scene/AffineTransform.h"

#include "platform/runtime/Transform.h"

AffineTransform AffineTransform::Local(const Transform& transform) {
    glm::mat3 linear = glm::mat3_cast(transform.localRotation());
    const Vector3& s = transform.localScale();
    // Scaling the columns applies scale before rotation, along the object's own axes.
    linear[0] *= s.x;
    linear[1] *= s.y;
    linear[2] *= s.z;
    return {linear, transform.localPosition()};
}

AffineTransform AffineTransform::LocalToWorld(const Transform& transform) {
    const AffineTransform local = Local(transform);
    const Transform* parent = transform.parent();
    return parent ? LocalToWorld(*parent).Compose(local) : local;
}
