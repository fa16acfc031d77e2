#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Object.h"

class GameObject;
class Transform;

// Something attached to a GameObject. Made only through GameObject::AddComponent<T>(args...);
// the owner is already known inside T's constructor, so constructors may call gameObject().
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts to the owner's look-ups (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component();

private:
    friend class GameObject;
    GameObject* gameObject_;
};
