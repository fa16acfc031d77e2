#include "EditorSceneFixture.h"
#include "platform/ui/UIContract.h"
#include "shell/ExceptionHandler.h"
#include "views3d/ThreeDPartsActivityLogic.h"

namespace {

// One editor screen: the scene-switch mark that opens it and the contract of its window's buttons.
struct ScreenCase {
    const char* label;
    int mark;
    const char* window;  // null: the flat editor's main panel
    const UIContract& (*contract)();
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.label;
}

class NoButtonEndsTheAppTest : public EditorSceneFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    UIButton* ScreenButton(const std::string& name) {
        const ScreenCase& screen = GetParam();
        if (screen.window) return Button(screen.window, name);
        MainControlLogic* c = control();
        return c && c->mainActivity ? c->mainActivity->GetButton(name) : nullptr;
    }
};

// Every button of every editor screen, clicked on a freshly opened screen with the real error log
// handler in the scene, logs no error: a logged error ends the app, so a button whose window or
// scene is not built yet must say so in a warning and leave the user where they were.
TEST_P(NoButtonEndsTheAppTest, EveryButtonOfTheScreenLeavesTheAppRunning) {
    const ScreenCase& screen = GetParam();
    int buttons = 0;
    for (const UIControlEntry& entry : screen.contract().controls) {
        if (entry.kind != UIKind::Button) continue;
        SCOPED_TRACE(entry.name);
        Config::SCENES_SWITCH_MARK = screen.mark;
        LoadScene();
        int quits = 0;
        auto* handler = GameObject::Create("ExceptionHandler")->AddComponent<ExceptionHandler>();
        handler->LogPath = root.string();
        handler->quit = [&quits] { ++quits; };
        UIButton* button = ScreenButton(entry.name);
        ASSERT_NE(button, nullptr);
        CommonUtils::ResetFastClick();
        button->FireClick();
        Frames(10, 0.05);
        EXPECT_EQ(quits, 0);
        EXPECT_TRUE(handler->lastLogFile().empty()) << "an error was logged";
        ++buttons;
    }
    EXPECT_GT(buttons, 20) << "the screen's buttons come from its contract";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, NoButtonEndsTheAppTest,
    ::testing::Values(ScreenCase{"Flat", Config::OPEN_SPLASH, nullptr, &MainControlLogic::Contract},
                      ScreenCase{"ThreeD", Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY,
                                 &ThreeDActivityLogic::Contract},
                      ScreenCase{"BodyPart", Config::OPEN_MODULE_PART_EDIT, Config::THREE_D_PART_ACTIVITY,
                                 &ThreeDPartsActivityLogic::Contract}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
