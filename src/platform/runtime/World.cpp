/*
 * Owns the GameObjects and drives the life cycle of their behaviours, from Awake through the
 * per-frame calls to OnDestroy. Attaching a component or changing activity runs Awake, OnEnable
 * and OnDisable at once, while Start, Update and LateUpdate come from the frame passes.
 * Destruction has two steps: a request marks and queues, and a later flush runs the last callbacks
 * and frees the memory. Flags on each behaviour record which callbacks it has had, so callbacks
 * that change the world again do not cause repeats.
 */
#include "platform/runtime/World.h"

#include <algorithm>
#include <unordered_set>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/SafeCall.h"

namespace {

// Stored as an object's scene name, this exempts a root from DestroySceneObjects.
const char* const kKeptSceneName = "DontDestroyOnLoad";

// Lists a parent before its children, the order DestroyNow uses for its callbacks.
void collectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) collectSubtree(child->gameObject(), out);
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    // Raw pointers are taken before ownership moves into the lists, since the unique_ptr is empty
    // afterwards.
    GameObject* go = owned.get();
    go->sceneName_ = activeScene_;
    {
        GameObject::ConstructionScope scope(go);
        auto transform = std::make_unique<Transform>();
        go->transform_ = transform.get();
        go->components_.push_back(std::move(transform));
    }
    objects_.push_back(std::move(owned));
    // Every object starts as a root, so SetParent can take it off the root list like any other.
    // Passing false leaves the fresh local values as they are.
    roots_.push_back(go);
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void World::AddRoot(GameObject* go) {
    roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end());
}

void World::OnComponentAttached(GameObject* owner, Component* component) {
    if (owner->isDestroying()) {
        // Goes with its object at the end of the frame and never comes alive.
        component->destroying_ = true;
        return;
    }
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (!behaviour) return;
    behaviours_.push_back(behaviour);
    // On an inactive object Awake waits until Activate reaches the behaviour.
    if (owner->activeInHierarchy()) AwakeAndEnable(behaviour);
}

void World::AwakeAndEnable(Behaviour* b) {
    if (b->isDestroying() || !b->gameObject()->activeInHierarchy()) return;
    // Awake depends on the object's activity alone, so a disabled behaviour on an active object
    // still gets it. The flag is set before the call so that an Awake which toggles activity does
    // not run a second time.
    if (!b->awoken_) {
        b->awoken_ = true;
        SafeCall("Awake", [b] { b->Awake(); });
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (b->isDestroying() || !b->enabled_ || b->onEnableCalled_ || !b->gameObject()->activeInHierarchy())
        return;
    b->onEnableCalled_ = true;
    SafeCall("OnEnable", [b] { b->OnEnable(); });
}

void World::Disable(Behaviour* b) {
    // OnDisable answers an earlier OnEnable, so the two alternate and a repeated call does
    // nothing. The destroy paths rely on this when they disable behaviours that are already off.
    if (!b->onEnableCalled_) return;
    b->onEnableCalled_ = false;
    SafeCall("OnDisable", [b] { b->OnDisable(); });
}

// The caller reads wasActive before its change. A move from one active parent to another therefore
// triggers no callbacks.
void World::OnHierarchyActivityChanged(GameObject* go, bool wasActive) {
    const bool nowActive = go->activeInHierarchy();
    if (nowActive == wasActive) return;
    if (nowActive) {
        Activate(go);
    } else {
        Deactivate(go);
    }
}

// Indexes, not iterators: a callback may add components or children while this runs.
void World::Activate(GameObject* go) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        // A callback may have switched the object off again; the rest must then not be woken.
        if (!go->activeInHierarchy()) return;
        if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) AwakeAndEnable(b);
    }
    // Works on a copy because callbacks may alter the child list. A child that was moved elsewhere
    // meanwhile is skipped, as its new place decides its activity.
    const std::vector<Transform*> children = go->transform_->children();
    for (Transform* child : children) {
        if (child->parent() != go->transform_) continue;
        if (child->gameObject()->activeInHierarchy()) Activate(child->gameObject());
    }
}

void World::Deactivate(GameObject* go) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        if (go->activeInHierarchy()) return;
        if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) {
            // Routines stop when the object goes inactive, but not when only the behaviour is
            // disabled, since SetBehaviourEnabled calls Disable alone.
            routines_.StopAll(b);
            Disable(b);
        }
    }
    const std::vector<Transform*> children = go->transform_->children();
    for (Transform* child : children) {
        if (child->parent() != go->transform_) continue;
        // Tests the child's own flag, because activeInHierarchy is already false for everything
        // below. A child switched off by itself was inactive before, so its subtree needs no
        // calls.
        if (child->gameObject()->activeSelf()) Deactivate(child->gameObject());
    }
}

void World::SetBehaviourEnabled(Behaviour* b, bool enabled) {
    if (b->enabled_ == enabled) return;
    b->enabled_ = enabled;
    // The flag is still stored on a behaviour being destroyed, but no callback follows.
    if (b->isDestroying()) return;
    if (enabled) {
        AwakeAndEnable(b);
    } else {
        Disable(b);
    }
}

void World::StopScheduling(Behaviour* b) {
    invokes_.Cancel(b, nullptr);
    routines_.StopAll(b);
}

// Marks the whole subtree at once, so descendants report isDestroying right away although only the
// top object is queued. Scheduled work is stopped here and not left until the flush.
void World::MarkSubtree(GameObject* go) {
    go->destroying_ = true;
    for (auto& c : go->components_) {
        c->destroying_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) StopScheduling(b);
    }
    for (Transform* child : go->transform_->children()) MarkSubtree(child->gameObject());
}

void World::RequestDestroy(Object* obj) {
    // An object already marked is not queued again, so repeated requests have no effect.
    if (!obj || obj->isDestroying()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        MarkSubtree(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        // The GameObject keeps a raw pointer to its Transform, which would dangle. The refusal
        // comes before the mark, so the Transform stays usable.
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroy: the Transform of \"" + c->name() +
                            "\" cannot be destroyed on its own; destroy its GameObject");
            return;
        }
        c->destroying_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) StopScheduling(b);
    }
    pendingDestroy_.emplace_back(obj);
}

void World::MarkDontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    // The keep mark is read on roots only, so it would do nothing on a child.
    if (go->transform_->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects: \"" + go->name() + "\"");
        return;
    }
    go->sceneName_ = kKeptSceneName;
}

void World::FlushDestroys() {
    while (!pendingDestroy_.empty()) {
        std::vector<ObjectRef<Object>> batch;
        // Callbacks may request more destruction, which would grow the list during the loop. The
        // swap sends those requests to the next round.
        batch.swap(pendingDestroy_);
        for (const ObjectRef<Object>& ref : batch) {
            Object* obj = ref.get();
            if (!obj) continue;  // went with a parent destroyed earlier in this batch
            if (auto* go = dynamic_cast<GameObject*>(obj)) {
                DestroyNow(go);
            } else {
                DestroyComponentNow(static_cast<Component*>(obj));
            }
        }
    }
}

void World::DestroyNow(GameObject* go) {
    // OnDisable for the whole subtree first, then OnDestroy, parents before children. Objects that
    // these callbacks add under the subtree get their calls in a further round.
    std::unordered_set<GameObject*> done;
    // Holds the complete subtree when the loop ends, because the last walk found nothing new. With
    // P above C, the calls are OnDisable P, C, then OnDestroy P, C; if one of them adds D, a
    // second round handles D and a third finds nothing fresh.
    std::vector<GameObject*> subtree;
    for (;;) {
        subtree.clear();
        collectSubtree(go, subtree);
        std::vector<GameObject*> fresh;
        for (GameObject* o : subtree) {
            if (done.insert(o).second) fresh.push_back(o);
        }
        if (fresh.empty()) break;
        for (GameObject* o : fresh) MarkSubtree(o);
        for (GameObject* o : fresh) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) Disable(b);
            }
        }
        for (GameObject* o : fresh) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
                // A behaviour that never woke gets no OnDestroy.
                if (b && b->awoken_) SafeCall("OnDestroy", [b] { b->OnDestroy(); });
            }
        }
    }

    if (Transform* parent = go->transform_->parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_), siblings.end());
    } else {
        RemoveRoot(go);
    }

    std::unordered_set<const void*> gone;
    for (GameObject* o : subtree) {
        gone.insert(o);
        for (auto& c : o->components_) gone.insert(c.get());
    }
    // Behaviours leave the update list before their memory goes, or the next frame pass would
    // follow dangling pointers.
    std::erase_if(behaviours_, [&](Behaviour* b) { return gone.count(b) != 0; });
    // Out of the list first, deleted after: a destructor may still create or destroy objects.
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (auto& o : objects_) {
        if (gone.count(o.get())) doomed.push_back(std::move(o));
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    doomed.clear();
}

void World::DestroyComponentNow(Component* c) {
    GameObject* owner = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Disable(b);
        if (b->awoken_) SafeCall("OnDestroy", [b] { b->OnDestroy(); });
        std::erase(behaviours_, b);
    }
    // Holds the component until the function returns, so its destructor runs after the emptied
    // slot has left the owner's list.
    std::unique_ptr<Component> doomed;
    for (auto& p : owner->components_) {
        if (p.get() == c) doomed = std::move(p);
    }
    std::erase_if(owner->components_, [](const std::unique_ptr<Component>& p) { return !p; });
}

void World::DestroySceneObjects() {
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) {
        // Children stay or go with their root, whatever scene name they carry themselves.
        if (root->sceneName_ != kKeptSceneName) RequestDestroy(root);
    }
    FlushDestroys();
}

void World::DestroyEverything() {
    // OnDestroy may create objects; a few rounds take those too, then the rest goes without calls.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        const std::vector<GameObject*> roots = roots_;
        for (GameObject* root : roots) RequestDestroy(root);
        FlushDestroys();
    }
    // Whatever outlasts the rounds is freed without callbacks. The lists of plain pointers are
    // emptied before objects_, which owns the memory.
    pendingDestroy_.clear();
    behaviours_.clear();
    roots_.clear();
    objects_.clear();
}

void World::CollectBehaviours(std::vector<Behaviour*>& out) const {
    out.assign(behaviours_.begin(), behaviours_.end());
}

void World::RunStartAndUpdate() {
    // Runs over a snapshot, since callbacks may add behaviours; one created during this pass gets
    // its Start in the next frame. The copied pointers stay valid because a destroy request only
    // queues, so FlushDestroys must not run inside these loops.
    CollectBehaviours(scratch_);
    for (Behaviour* b : scratch_) {
        if (b->started_ || b->isDestroying() || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        SafeCall("Start", [b] { b->Start(); });
    }
    for (Behaviour* b : scratch_) {
        // Conditions are checked again because any earlier callback may have disabled or destroyed
        // this one. A behaviour enabled after its turn in the Start loop also waits a frame, so
        // Update never precedes Start.
        if (!b->started_ || b->isDestroying() || !b->isActiveAndEnabled()) continue;
        SafeCall("Update", [b] { b->Update(); });
    }
}

void World::RunLateUpdate() {
    // This newer snapshot can include behaviours created during Update; the started_ test leaves
    // them out until they have had Start.
    CollectBehaviours(scratch_);
    for (Behaviour* b : scratch_) {
        if (!b->started_ || b->isDestroying() || !b->isActiveAndEnabled()) continue;
        SafeCall("LateUpdate", [b] { b->LateUpdate(); });
    }
}
