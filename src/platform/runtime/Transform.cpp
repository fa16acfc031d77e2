/*
 * Stores an object's placement relative to its parent and works out world values by walking up the
 * parent chain. World setters convert their argument into the parent's space and hand it to the
 * local setters, which compare old and new values and report real changes to the World.
 * Reparenting moves the object between a parent's child list and the World's root list, restores
 * the world placement if asked, and then lets the World run activation callbacks. Sibling order
 * and path lookup work directly on those same lists.
 */
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/Rotation.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/World.h"

namespace {

// The sibling list that holds `t`: its parent's children, or the root list.
template <class List>
int indexIn(const List& list, const void* item) {
    // Compares bare addresses, so one function serves child lists of Transforms and the root list
    // of GameObjects. The item passed must have the list's own element type.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (static_cast<const void*>(list[i]) == item) return static_cast<int>(i);
    }
    return -1;
}

// The target index counts in the finished list: moving 0 to 2 in [A, B, C] first leaves [B, C] and
// then gives [B, C, A]. Both indexes must lie between 0 and size - 1.
template <class List>
void moveTo(List& list, int from, int to) {
    auto item = list[static_cast<std::size_t>(from)];
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, item);
}

// A divisor of zero or nearly zero yields the caller's fallback, which keeps infinities and NaN
// from such a division out of the transform.
float safeDivide(float a, float b, float fallback) {
    return std::abs(b) < 1e-12f ? fallback : a / b;
}

}  // namespace

Transform::Transform() = default;

void Transform::NoteChange() {
    World::Get().NoteSceneChange();
}

// Each setter stores the value as given (so -0 stays -0) and notes a change only when it differs.
void Transform::SetLocalPosition(const Vector3& p) {
    // The comparison has to come before the store; afterwards the two would match and no change
    // would be noted.
    const bool moved = p != localPosition_;
    localPosition_ = p;
    if (moved) NoteChange();
}

void Transform::SetLocalScale(const Vector3& s) {
    const bool scaled = s != localScale_;
    localScale_ = s;
    if (scaled) NoteChange();
}

bool Transform::Turns(const Quaternion& q) const {
    // q and -q turn alike.
    return q != localRotation_ && q != -localRotation_;
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // The rotation it has, given back, is no change even where normalising it rounds.
    const Quaternion normalized = glm::normalize(q);
    // Both forms are tested. With an identity rotation, the input (2, 0, 0, 0) differs from the
    // stored value but normalises to it, so nothing is noted.
    const bool turned = Turns(q) && Turns(normalized);
    localRotation_ = normalized;
    if (turned) NoteChange();
}

Vector3 Transform::localEulerAngles() const {
    return Rotation::QuaternionToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    const Quaternion q = Rotation::EulerToQuaternion(degrees);
    const bool turned = Turns(q);
    localRotation_ = q;
    if (turned) NoteChange();
}

// A root has no parent rotation, so identity makes its world and local rotation agree.
Quaternion Transform::parentRotation() const {
    return parent_ ? parent_->rotation() : Rotation::Identity();
}

Vector3 Transform::parentLossyScale() const {
    return parent_ ? parent_->lossyScale() : Vector3(1.0f);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    // On an axis where the parent's own scale is zero the point cannot be recovered, and the local
    // coordinate becomes 0.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

Quaternion Transform::rotation() const {
    // Normalising at each level keeps rounding errors from building up along a deep hierarchy.
    return glm::normalize(parentRotation() * localRotation_);
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    // World rotation is parent * local, so the parent's inverse must be multiplied from the left
    // to get the local part back.
    SetLocalRotation(glm::inverse(parentRotation()) * worldRotation);
}

Vector3 Transform::eulerAngles() const {
    return Rotation::QuaternionToEuler(rotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Rotation::EulerToQuaternion(degrees));
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis: parent (2, 2, 2) and local (0.5, 1, 3) give (1, 2, 6).
    return parentLossyScale() * localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The rightmost factor acts first: scale, then rotation, then position. Unrotated, with scale
    // 2 and x position 5, local x = 1 lands at 1 * 2 + 5 = 7.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return Vector3(localToWorldMatrix() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    // Undo each level (position, rotation, scale) from the root down, which stays exact for the
    // usual transforms and avoids inverting a whole matrix.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    // Reverses the order used by localToWorldMatrix. With x position 5, scale 2 and no rotation, 7
    // becomes 7 - 5 = 2, and dividing by the scale gives 1.
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    return Vector3(safeDivide(unrotated.x, localScale_.x, 0.0f), safeDivide(unrotated.y, localScale_.y, 0.0f),
                   safeDivide(unrotated.z, localScale_.z, 0.0f));
}

Vector3 Transform::TransformDirection(const Vector3& localDirection) const {
    return rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(const Vector3& localVector) const {
    // The fourth component 0 cancels the translation column; TransformPoint passes 1 to include
    // it.
    return Vector3(localToWorldMatrix() * Vector4(localVector, 0.0f));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Rotation::EulerToQuaternion(eulerDegrees);
    // The side of the multiplication picks the axes: a turn on the right acts in the object's own
    // frame, a turn on the left acts about the world axes.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // Only the rotation is applied to a Self delta, so scale does not stretch it. The step is in
    // world units: under an unrotated parent of scale 2, a step of 1 changes the local position by
    // 0.5.
    const Vector3 worldDelta = relativeTo == Space::Self ? TransformDirection(delta) : delta;
    SetPosition(position() + worldDelta);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as its own ancestor, which SetParent relies on to refuse itself as parent. A
// null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Asking for the current parent again leaves the sibling order untouched.
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: \"" + name() +
                        "\" cannot become a child of itself or of its own descendant");
        return;
    }
    GameObject* go = gameObject();
    // Activity and world values depend on the parent chain, so they must be read before the links
    // change.
    const bool wasActive = go->activeInHierarchy();
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    World& world = World::Get();
    if (parent_) {
        // A transform is held by one list at a time, either its parent's children or the roots, so
        // it leaves the old one before it enters the new one.
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        world.RemoveRoot(go);
    }
    parent_ = parent;
    NoteChange();
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        world.AddRoot(go);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Divides the old world scale by the new parent's: 2 under a parent of 4 gives a local
        // 0.5. An axis on which the parent is flat keeps its local scale. The direct write needs
        // no further note, as the reparenting has been noted above.
        const Vector3 parentScale = parentLossyScale();
        localScale_ = Vector3(safeDivide(worldScale.x, parentScale.x, localScale_.x),
                              safeDivide(worldScale.y, parentScale.y, localScale_.y),
                              safeDivide(worldScale.z, parentScale.z, localScale_.z));
    }
    // Comes last because it can run Awake, OnEnable or OnDisable, and those callbacks must see the
    // final parent and placement.
    world.OnHierarchyActivityChanged(go, wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) return indexIn(parent_->children_, this);
    return indexIn(World::Get().roots(), gameObject());
}

void Transform::SetSiblingIndex(int index) {
    const int from = GetSiblingIndex();
    // An item found in neither list has no position to move from. Past this check the list has at
    // least one entry, so the upper bound of the clamps below is never under 0; index 10 in a list
    // of three becomes 2.
    if (from < 0) return;
    if (parent_) {
        moveTo(parent_->children_, from, std::clamp(index, 0, parent_->childCount() - 1));
        return;
    }
    auto& roots = World::Get().mutableRoots();
    moveTo(roots, from, std::clamp(index, 0, static_cast<int>(roots.size()) - 1));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() - 1 : static_cast<int>(World::Get().roots().size()) - 1);
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (current) {
        // Takes one path part per round: "Panel/Button" looks for "Panel", drops six characters
        // and then looks for "Button" below it. A child whose name contains a slash can therefore
        // not be found.
        const auto slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            // Children marked for destruction stay in the list until the flush, so they are
            // skipped in favour of a live one with the same name. The first match is final: if its
            // subtree lacks the rest of the path, a later namesake is not tried.
            if (!child->isDestroying() && child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next || slash == std::string_view::npos) return const_cast<Transform*>(next);
        nameOrPath.remove_prefix(slash + 1);
        current = next;
    }
    return nullptr;
}
