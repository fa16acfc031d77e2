/*
 * Maps scene names to builder functions and swaps scenes in two stages. LoadScene only records the
 * request, and LoadPending later destroys the old scene's objects, runs the builder and then tells
 * the callbacks. Registrations, the request and the callbacks share one static state.
 */
#include "platform/runtime/SceneManager.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/runtime/Debug.h"
#include "platform/runtime/SafeCall.h"
#include "platform/runtime/World.h"

namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder> scenes;
    std::string pending;
    bool hasPending = false;
    std::vector<std::pair<int, SceneManager::LoadedCallback>> callbacks;
    int nextHandle = 1;
};

SceneState& state() {
    static SceneState s;
    return s;
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    state().scenes[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return state().scenes.count(name) != 0;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("LoadScene: the scene \"" + name + "\" is not registered");
        return;
    }
    // One request is held, so of several calls before the load the last wins.
    state().pending = name;
    state().hasPending = true;
}

Scene SceneManager::GetActiveScene() {
    return Scene{World::Get().activeSceneName()};
}

Scene SceneManager::GetPendingScene() {
    return state().hasPending ? Scene{state().pending} : Scene{};
}

int SceneManager::AddSceneLoadedCallback(LoadedCallback callback) {
    const int handle = state().nextHandle++;
    state().callbacks.emplace_back(handle, std::move(callback));
    return handle;
}

void SceneManager::RemoveSceneLoadedCallback(int handle) {
    std::erase_if(state().callbacks, [handle](const auto& entry) { return entry.first == handle; });
}

bool SceneManager::LoadPending() {
    SceneState& s = state();
    if (!s.hasPending) return false;
    // The request is taken before anything runs, so a LoadScene call from the builder or a
    // callback stays pending for the next LoadPending.
    const std::string name = std::exchange(s.pending, {});
    s.hasPending = false;

    World& world = World::Get();
    world.DestroySceneObjects();
    world.SetActiveSceneName(name);
    // Copies: a builder or a callback may register scenes or callbacks.
    const Builder builder = s.scenes[name];
    // An empty builder gives a scene without new objects, and the callbacks still run.
    if (builder) SafeCall("scene builder", builder);
    const Scene scene{name};
    const auto callbacks = s.callbacks;
    for (const auto& entry : callbacks) {
        // Wrapped one by one, so a callback that throws does not keep the rest from being called.
        SafeCall("sceneLoaded", [&] { entry.second(scene); });
    }
    return true;
}

void SceneManager::ResetState() {
    // Handles start again at 1, so those given out before must not be used afterwards.
    state() = SceneState{};
}
