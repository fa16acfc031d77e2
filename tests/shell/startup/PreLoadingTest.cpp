#include <stdexcept>

#include "market/InitAppInfoLogic.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIController.h"
#include "shell/PreLoading.h"
#include "support/MenuSceneFixture.h"

namespace {

class PreLoadingTest : public MenuSceneFixture {
protected:
    // Loads the first scene; returns its behaviour once it has started, with `start` its frame time.
    PreLoading* StartPreLoading(double& start) {
        SceneManager::LoadScene(PreLoadingScene::kName);
        Frame();  // the scene is built at the end of this frame
        PreLoading* logic = preLoading();
        if (logic && configure) configure(*logic);
        Frame();  // its Start
        start = Time::timeAsDouble();
        return logic;
    }
    static PreLoading* preLoading() {
        GameObject* go = GameObject::Find("PreLoading");
        return go ? go->GetComponent<PreLoading>() : nullptr;
    }
    // Runs frames of 20 ms until the frame time reaches `until` (the last frame lands on it).
    void RunUntil(double until) {
        while (Time::timeAsDouble() + 0.02 < until - 1e-9) Frame(0.02);
        Frame(until - Time::timeAsDouble());
    }

    std::function<void(PreLoading&)> configure;
};

TEST_F(PreLoadingTest, TheMenuFollowsExactlyFourSecondsAfterTheStart) {
    double start = 0.0;
    PreLoading* logic = StartPreLoading(start);
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(ActiveScene(), PreLoadingScene::kName);
    ASSERT_NE(UIRoot::inst().layerContent(UILayer::MainPanel), nullptr) << "the panel shows at once";
    EXPECT_NE(GameObject::Find(InitAppInfoLogic::OBJECT_NAME), nullptr) << "the app information is asked for";

    RunUntil(start + 2.0);
    UIController* line =
        UIRoot::inst().layerContent(UILayer::MainPanel)->GetController(PreLoading::kProgress);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->selectedIndex(), 50) << "the progress line is half way";

    RunUntil(start + 3.98);
    EXPECT_EQ(ActiveScene(), PreLoadingScene::kName);
    EXPECT_FALSE(SceneManager::GetPendingScene().IsValid());
    RunUntil(start + 4.0);
    EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH) << "loaded after the frame that reached 4 s";
    Frames(3);
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(UIRoot::inst().layerContent(UILayer::MainPanel)->name(), Config::SPLASH_ACTIVITY);
}

// Start-up goes on after 4 seconds whether the request fails (the market cannot be reached) or
// throws while it starts.
TEST_F(PreLoadingTest, StartUpGoesOnWhenTheRequestFailsOrThrows) {
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "throws" : "fails");
        bool asked = false;
        configure = [&](PreLoading& logic) {
            if (!throws) return;
            logic.requestAppInfo = [&] {
                asked = true;
                throw std::runtime_error("no network stack");
            };
        };
        double start = 0.0;
        ASSERT_NE(StartPreLoading(start), nullptr);
        EXPECT_EQ(asked, throws);
        RunUntil(start + 4.0);
        EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH);
        Frames(3);
        EXPECT_NE(splash(), nullptr);
    }
}

// A click, a touch or any key skips the rest of the wait; the menu is loaded once.
TEST_F(PreLoadingTest, AClickATouchOrAKeySkipsTheRestOfTheWait) {
    const std::function<void()> inputs[] = {
        [] { InputFeed::SetMouseButton(0, true); },
        [] { InputFeed::BeginTouch(3, Vector2(200.0f, 300.0f)); },
        [] {
            KeyEvent key;
            key.key = KeyCode::Space;
            InputFeed::PushKey(key);
        },
    };
    int n = 0;
    for (const auto& input : inputs) {
        SCOPED_TRACE(n++);
        InputFeed::Reset();
        double start = 0.0;
        PreLoading* logic = StartPreLoading(start);
        ASSERT_NE(logic, nullptr);
        RunUntil(start + 1.0);
        EXPECT_EQ(ActiveScene(), PreLoadingScene::kName);
        input();
        Frame();
        EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH);
        InputFeed::Reset();
        RunUntil(start + 4.5);
        EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH);
        EXPECT_FALSE(SceneManager::GetPendingScene().IsValid()) << "no second load";
    }
}

}  // namespace
