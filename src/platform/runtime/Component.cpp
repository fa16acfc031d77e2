/*
 * Takes the owner from GameObject during construction and forwards the transform, name and tag
 * queries to it. Without an owner they give null, a fallback string or false.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/GameObject.h"

namespace {
// Returned by reference, so it must outlive the call.
const std::string kNoName;
}

Component::Component() : gameObject_(GameObject::constructingOwner()) {}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : kNoName;
}

const std::string& Component::tag() const {
    return gameObject_ ? gameObject_->tag() : kNoName;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}
