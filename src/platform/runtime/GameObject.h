#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"

class Behaviour;

// A named object of the scene: a Transform (always its first component) plus any components.
// Created with GameObject::Create, owned by the runtime, destroyed with Object::Destroy.
class GameObject final : public Object {
public:
    // A new active root object in the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // A new active object under `parent` (null: a root object).
    static GameObject* Create(std::string name, Transform* parent);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Runs Awake (first time) / OnEnable or OnDisable on the behaviours of every object whose
    // activeInHierarchy changes, parents before children. Deactivating stops their routines.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    // "DontDestroyOnLoad" for objects kept across scene loads, else the scene its root was made in.
    const std::string& sceneName() const;

    // Adds a new T(args...). On an object active in the hierarchy a Behaviour gets Awake and, when
    // enabled, OnEnable before this returns; Start comes before its first Update.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    // The first active object of that name in the loaded scene or the kept objects; a name with
    // '/' is a path from a root object ("Canvas/Panel/Button"). Objects being destroyed are skipped.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    class ConstructionScope {
    public:
        explicit ConstructionScope(GameObject* owner);
        ~ConstructionScope();

    private:
        GameObject* previous_;
    };
    GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    static GameObject* constructingOwner();

    std::string name_;
    std::string tag_ = "Untagged";
    std::string sceneName_;
    int layer_ = 0;
    bool activeSelf_ = true;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    friend class Component;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
    std::unique_ptr<T> component;
    {
        ConstructionScope scope(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->isDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (c->isDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

// The look-ups through the hierarchy need the complete Transform.
#include "platform/runtime/Transform.h"
