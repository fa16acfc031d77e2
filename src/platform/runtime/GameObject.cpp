/*
 * Creates objects through the World, switches them on and off, and searches the scene from the
 * World's roots. Name and tag searches walk the tree depth-first, while a name with a slash is
 * resolved as a path from a root. Changes of activity and new components are first stored in the
 * object and then reported to the World, which acts on them.
 */
#include "platform/runtime/GameObject.h"

#include "platform/runtime/World.h"

namespace {

// One slot per thread holds the object whose component is being constructed; it is null outside
// AddComponent's construction block.
GameObject*& constructingOwnerSlot() {
    static thread_local GameObject* owner = nullptr;
    return owner;
}

// Depth-first over active objects, parents before children; stops at the first match.
template <class Pred>
GameObject* findActive(GameObject* go, const Pred& pred) {
    // An inactive or dying object hides its whole subtree, so no match is looked for below it.
    if (go->isDestroying() || !go->activeSelf()) return nullptr;
    if (pred(go)) return go;
    for (Transform* child : go->transform()->children()) {
        if (GameObject* found = findActive(child->gameObject(), pred)) return found;
    }
    return nullptr;
}

template <class Pred>
void collectActive(GameObject* go, const Pred& pred, std::vector<GameObject*>& out) {
    if (go->isDestroying() || !go->activeSelf()) return;
    if (pred(go)) out.push_back(go);
    for (Transform* child : go->transform()->children()) collectActive(child->gameObject(), pred, out);
}

GameObject* findByPath(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "/Canvas/Panel/Button" the leading slash is already gone, rootName becomes "Canvas" and
    // Find receives "Panel/Button". For "/Canvas" no slash is left, so the root itself is the
    // target.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : World::Get().roots()) {
        // Root names may repeat: when one root has no usable target, the loop goes on to the next
        // of that name.
        if (root->isDestroying() || root->name() != rootName) continue;
        Transform* t = slash == std::string_view::npos ? root->transform()
                                                       : root->transform()->Find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy() && !t->gameObject()->isDestroying())
            return t->gameObject();
    }
    return nullptr;
}

}  // namespace

// Saves the previous owner, so a constructor that adds components to another object gets its own
// owner back when the inner scope ends.
GameObject::ConstructionScope::ConstructionScope(GameObject* owner) : previous_(constructingOwnerSlot()) {
    constructingOwnerSlot() = owner;
}

GameObject::ConstructionScope::~ConstructionScope() {
    constructingOwnerSlot() = previous_;
}

GameObject* GameObject::constructingOwner() {
    return constructingOwnerSlot();
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject* GameObject::Create(std::string name) {
    return World::Get().CreateGameObject(std::move(name), nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateGameObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes, because the World needs the old state to tell whether
    // anything really changed. Under an inactive parent it is false, and the object stays inactive
    // in the hierarchy whatever its own flag says.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    World::Get().NoteSceneChange();
    World::Get().OnHierarchyActivityChanged(this, wasActive);
}

const std::string& GameObject::sceneName() const {
    // Read from the root, so a child moved under another root reports that root's scene.
    return transform_->root()->gameObject()->sceneName_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The component is stored before the World hears of it, so look-ups made from its first
    // life-cycle calls already find it. The raw pointer stays good because the move transfers
    // ownership, not the component.
    components_.push_back(std::move(component));
    World::Get().OnComponentAttached(this, raw);
}

GameObject* GameObject::Find(std::string_view name) {
    // A slash changes the meaning: "/Canvas" matches roots only, while "Canvas" matches at any
    // depth.
    if (name.find('/') != std::string_view::npos) return findByPath(name);
    for (GameObject* root : World::Get().roots()) {
        if (GameObject* found = findActive(root, [&](GameObject* go) { return go->name_ == name; }))
            return found;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* root : World::Get().roots()) {
        if (GameObject* found = findActive(root, [&](GameObject* go) { return go->tag_ == tag; }))
            return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* root : World::Get().roots()) {
        collectActive(
            root, [&](GameObject* go) { return go->tag_ == tag; }, found);
    }
    return found;
}
