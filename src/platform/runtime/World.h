#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/InvokeQueue.h"
#include "platform/runtime/ObjectRef.h"
#include "platform/runtime/RoutineScheduler.h"

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

// The runtime's object world: every GameObject, the behaviours in creation order, the life-cycle
// calls, the destroy queue, the delayed calls and the routines. Internal: other code goes through
// GameObject, Behaviour, SceneManager and Runtime.
class World {
public:
    static World& Get();

    GameObject* CreateGameObject(std::string name, Transform* parent);
    void OnComponentAttached(GameObject* owner, Component* component);
    // Called after `go` changed activeSelf or parent: `wasActive` is its activeInHierarchy before.
    void OnHierarchyActivityChanged(GameObject* go, bool wasActive);
    void SetBehaviourEnabled(Behaviour* behaviour, bool enabled);

    void RequestDestroy(Object* obj);
    void MarkDontDestroyOnLoad(Object* obj);
    // Destroys everything asked for so far (also what OnDestroy asks for meanwhile).
    void FlushDestroys();
    // Destroys every root object not kept across loads.
    void DestroySceneObjects();
    void DestroyEverything();

    void RunStartAndUpdate();
    void RunLateUpdate();

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::vector<GameObject*>& mutableRoots() { return roots_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }
    void SetActiveSceneName(std::string name) { activeScene_ = std::move(name); }
    const std::string& activeSceneName() const { return activeScene_; }

    // Moves with every real change of where objects stand and which are shown: a transform's values
    // or parent, an object turning active or inactive. Setting a value it already has is no change.
    std::uint64_t sceneChanges() const { return sceneChanges_; }
    void NoteSceneChange() { ++sceneChanges_; }

    InvokeQueue& invokes() { return invokes_; }
    RoutineScheduler& routines() { return routines_; }

    // Root list bookkeeping for Transform::SetParent.
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);

private:
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void AwakeAndEnable(Behaviour* b);
    void Disable(Behaviour* b);
    void MarkSubtree(GameObject* go);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void StopScheduling(Behaviour* b);
    void CollectBehaviours(std::vector<Behaviour*>& out) const;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> scratch_;
    std::vector<ObjectRef<Object>> pendingDestroy_;
    std::string activeScene_;
    std::uint64_t sceneChanges_ = 0;
    InvokeQueue invokes_;
    RoutineScheduler routines_;
};
