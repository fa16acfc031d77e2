#pragma once

#include "platform/scene/Collider.h"

// An axis-aligned box in the object's own space (moving, turning and scaling with the object).
// Hits report no texture coordinate. A ray that starts inside the box does not hit it.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const Vector3& center, const Vector3& size) : center_(center), size_(size) {}

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) { size_ = size; }

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, const AffineTransform& toWorld,
                      RaycastHit& hit) const override;

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};
