#pragma once

#include <functional>
#include <string>

// A loaded scene, identified by its name.
struct Scene {
    std::string name;
    bool IsValid() const { return !name.empty(); }
};

// Scenes by name. A scene is a builder function that creates the scene's objects. LoadScene takes
// effect after the current frame (or after the next frame when asked outside one): every object
// not kept with DontDestroyOnLoad is destroyed (OnDisable, OnDestroy), the scene becomes the
// active scene, its builder runs, then the sceneLoaded callbacks. Start of the new objects comes
// in the next frame.
class SceneManager {
public:
    using Builder = std::function<void()>;
    using LoadedCallback = std::function<void(const Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // An unregistered name is logged as an error and changes nothing. When several loads are asked
    // for in one frame, the last one wins.
    static void LoadScene(const std::string& name);
    static Scene GetActiveScene();
    // The scene that will be loaded at the end of this frame, or an invalid scene.
    static Scene GetPendingScene();

    // Returns a handle for RemoveSceneLoadedCallback.
    static int AddSceneLoadedCallback(LoadedCallback callback);
    static void RemoveSceneLoadedCallback(int handle);

private:
    friend class Runtime;
    static void ResetState();
    // Performs a pending load; returns true when a scene was loaded.
    static bool LoadPending();
};
