/*
 * Checks when a requested scene replaces the current one and what survives the change. The fixture
 * registers three scenes whose builders log "build" and create a controller with a child panel.
 * LoadScene only leaves a request, and the end of the next Runtime::Frame carries it out: old
 * objects go, the builder runs, and then the loaded callbacks are called. Tests therefore pair
 * each request with a frame before they look at the result.
 */
#include "RuntimeTestSupport.h"

class SceneTest : public RuntimeTest {
protected:
    void SetUp() override {
        // Must come first, since it resets the runtime and the registrations below belong to the
        // fresh one.
        RuntimeTest::SetUp();
        // Each scene has one controller object found by its name, with a child panel.
        for (const char* name : {"Splash", "SkinEdit", "SkinMarket"}) {
            // `name` is copied into the builder because the loop variable is gone when the scene
            // is built. It points to a string literal, which lives as long as the program.
            SceneManager::RegisterScene(name, [this, name] {
                log.push_back(std::string("build ") + name);
                GameObject* controller = GameObject::Create(std::string(name) + "Controller");
                GameObject::Create("Panel", controller->transform());
                controller->AddComponent<Recorder>(log, name);
            });
        }
    }
};

TEST_F(SceneTest, LoadTakesEffectAfterTheFrame) {
    SceneManager::LoadScene("Splash");
    // Until the frame has run, the request shows only as pending: there is no active scene and
    // nothing has been built.
    EXPECT_EQ(SceneManager::GetPendingScene().name, "Splash");
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
    EXPECT_EQ(GameObject::Find("SplashController"), nullptr);
    Runtime::Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");
    EXPECT_FALSE(SceneManager::GetPendingScene().IsValid());
    ASSERT_NE(GameObject::Find("SplashController"), nullptr);
    EXPECT_EQ(GameObject::Find("SplashController")->sceneName(), "Splash");
    EXPECT_NE(GameObject::Find("SplashController/Panel"), nullptr);
    // Awake and OnEnable while building, Start in the next frame.
    EXPECT_EQ(log, (EventLog{"build Splash", "Splash:Awake", "Splash:OnEnable"}));
    Runtime::Frame();
    EXPECT_EQ(log.back(), "Splash:LateUpdate");
}

TEST_F(SceneTest, LoadingReplacesSceneObjectsAndKeepsDontDestroyOnLoad) {
    SceneManager::LoadScene("Splash");
    Runtime::Frame();
    Recorder* kept = GameObject::Create("InitAppInfoLogic")->AddComponent<Recorder>(log, "kept");
    GameObject::Create("KeptChild", kept->transform());
    // Called with a component, but it keeps the component's whole object, and KeptChild along with
    // it.
    Object::DontDestroyOnLoad(kept);
    GameObject* loose = GameObject::Create("Loose");
    // Becomes false once its object is destroyed, so the check after the load can ask about the
    // controller without touching a dangling pointer.
    ObjectRef<GameObject> splashController(GameObject::Find("SplashController"));
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedCallback([&](const Scene& s) {
        loaded.push_back(s.name);
        log.push_back("loaded " + s.name);
    });

    // Uses up Start for both recorders. The log compared below then begins with plain Update
    // calls.
    Runtime::Frame();
    Recorder* splash = splashController->GetComponent<Recorder>();
    splash->onUpdate = [](Recorder&) { SceneManager::LoadScene("SkinEdit"); };
    log.clear();
    Runtime::Frame();

    // The load asked for in Splash's Update lets the frame finish, LateUpdate included. "kept" has
    // no OnDisable or OnDestroy here, since it is carried over and not rebuilt.
    EXPECT_EQ(log, (EventLog{"Splash:Update", "kept:Update", "Splash:LateUpdate", "kept:LateUpdate",
                             "Splash:OnDisable", "Splash:OnDestroy", "build SkinEdit", "SkinEdit:Awake",
                             "SkinEdit:OnEnable", "loaded SkinEdit"}));
    EXPECT_FALSE(splashController);
    EXPECT_EQ(GameObject::Find("Loose"), nullptr);
    (void)loose;
    EXPECT_EQ(GameObject::Find("InitAppInfoLogic"), kept->gameObject());
    EXPECT_NE(GameObject::Find("InitAppInfoLogic/KeptChild"), nullptr);
    EXPECT_EQ(kept->gameObject()->sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SkinEdit");
    EXPECT_EQ(loaded, (std::vector<std::string>{"SkinEdit"}));
    EXPECT_EQ(Runtime::objectCount(), 4);  // the kept object with its child, the controller with its panel
}

TEST_F(SceneTest, LastRequestInAFrameWinsAndUnknownScenesAreRefused) {
    SceneManager::LoadScene("Splash");
    // This refused request logs the one problem counted below. Of the two valid requests only the
    // later is built: no "build Splash" appears.
    SceneManager::LoadScene("NoSuchScene");
    SceneManager::LoadScene("SkinMarket");
    Runtime::Frame();
    EXPECT_EQ(log, (EventLog{"build SkinMarket", "SkinMarket:Awake", "SkinMarket:OnEnable"}));
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SkinMarket");
    EXPECT_FALSE(SceneManager::HasScene("NoSuchScene"));
}

TEST_F(SceneTest, DontDestroyOnLoadOnAChildIsRefused) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    // Only a root object can be kept. The refusal logs one problem and leaves the child in its
    // scene, so it disappears with its parent at the load.
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(problems.size(), 1u);
    SceneManager::LoadScene("Splash");
    Runtime::Frame();
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(SceneTest, ALoadAskedForWhileBuildingWaitsForTheNextFrame) {
    // The builder itself asks for another scene. That request stays pending until the next frame,
    // so each frame makes just one scene active.
    SceneManager::RegisterScene("PreLoading", [] { SceneManager::LoadScene("Splash"); });
    SceneManager::LoadScene("PreLoading");
    Runtime::Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "PreLoading");
    Runtime::Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");
}

TEST_F(SceneTest, RemovedCallbackIsNotCalled) {
    int calls = 0;
    const int handle = SceneManager::AddSceneLoadedCallback([&](const Scene&) { ++calls; });
    SceneManager::LoadScene("Splash");
    Runtime::Frame();
    SceneManager::RemoveSceneLoadedCallback(handle);
    SceneManager::LoadScene("SkinEdit");
    Runtime::Frame();
    // Counts the Splash load only, as the callback was removed before SkinEdit was requested.
    EXPECT_EQ(calls, 1);
}
