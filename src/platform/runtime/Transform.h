#pragma once

#include <string_view>
#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/runtime/GameObject.h"

// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy itself.
// Euler angles are degrees with the engine's order (z, then x, then y; read back in [0, 360)).
// World values are derived from the parents on every call; there is no cache to go stale.
// A setter that changes what the transform places (its values or its parent) notes a scene change
// (Runtime::sceneChanges); setting the value it already has is no change.
class Transform final : public Component {
public:
    Transform();

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    Vector3 position() const;
    void SetPosition(const Vector3& worldPosition);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& worldRotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    // The world scale as the product of the local scales up the hierarchy (exact without skew).
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    // Rotation only: scale and position do not apply to directions.
    Vector3 TransformDirection(const Vector3& localDirection) const;
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    // Scale and rotation, no position.
    Vector3 TransformVector(const Vector3& localVector) const;

    enum class Space { Self, World };
    // Turns by Euler angles (degrees) about the local axes (Self) or the world axes (World).
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) {
        Rotate(Vector3(x, y, z), relativeTo);
    }
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);

    Vector3 forward() const { return TransformDirection(Vector3(0, 0, 1)); }
    Vector3 up() const { return TransformDirection(Vector3(0, 1, 0)); }
    Vector3 right() const { return TransformDirection(Vector3(1, 0, 0)); }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves this under `parent` (null: a root object) as its last child. With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are. Refuses (with an
    // error in the log) a parent that is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null when the index is out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A direct child by name, or a path of child names ("Panel/Button"); null when missing.
    // Inactive children are found too.
    Transform* Find(std::string_view nameOrPath) const;

private:
    friend class World;
    static void NoteChange();
    bool Turns(const Quaternion& q) const;
    Quaternion parentRotation() const;
    Vector3 parentLossyScale() const;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    found = GetComponents<T>();
    for (Transform* child : transform_->children()) {
        std::vector<T*> more = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
