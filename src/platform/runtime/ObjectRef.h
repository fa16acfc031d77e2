#pragma once

#include <memory>

#include "platform/runtime/Object.h"

// A weak reference to a runtime object: get() returns null once the object has been destroyed.
// Use it for references that may outlive their target (objects that survive scene loads,
// callbacks of requests, tweens).
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* obj) : ptr_(obj) {  // NOLINT(google-explicit-constructor): reads like a pointer
        if (obj) alive_ = obj->aliveToken();
    }

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> alive_;
};
