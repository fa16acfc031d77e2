#include "EditorSceneFixture.h"
#include "flat/ModulePartsPlaneLogic.h"
#include "flat/ShowPlaneModuleLogic.h"
#include "platform/ui/UIContract.h"
#include "shell/ExceptionHandler.h"
#include "shell/SettingLogic.h"
#include "shell/SwitchEditModeLogic.h"
#include "views3d/ModulePartsLogic.h"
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

// A window opened from an editor screen: the screen, the button that opens the window, and the window.
struct DialogCase {
    const char* label;
    int mark;
    const char* screenWindow;  // null: the flat editor's main panel
    const char* opener;
    const char* window;
    const UIContract& (*contract)();
};

void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.label;
}

class NoDialogButtonEndsTheAppTest : public EditorSceneFixture,
                                     public ::testing::WithParamInterface<DialogCase> {};

TEST_P(NoDialogButtonEndsTheAppTest, EveryButtonOfTheWindowLeavesTheAppRunning) {
    const DialogCase& dialog = GetParam();
    int buttons = 0;
    for (const UIControlEntry& entry : dialog.contract().controls) {
        if (entry.kind != UIKind::Button) continue;
        SCOPED_TRACE(entry.name);
        Config::SCENES_SWITCH_MARK = dialog.mark;
        LoadScene();
        int quits = 0;
        auto* handler = GameObject::Create("ExceptionHandler")->AddComponent<ExceptionHandler>();
        handler->LogPath = root.string();
        handler->quit = [&quits] { ++quits; };
        UIButton* opener = dialog.screenWindow ? Button(dialog.screenWindow, dialog.opener)
                                               : control()->mainActivity->GetButton(dialog.opener);
        ASSERT_NE(opener, nullptr);
        CommonUtils::ResetFastClick();
        opener->FireClick();
        Frame(0.3);
        ASSERT_EQ(TopName(), dialog.window);
        UIButton* button = Button(dialog.window, entry.name);
        ASSERT_NE(button, nullptr);
        CommonUtils::ResetFastClick();
        button->FireClick();
        Frames(10, 0.05);
        EXPECT_EQ(quits, 0);
        EXPECT_TRUE(handler->lastLogFile().empty()) << "an error was logged";
        ++buttons;
    }
    EXPECT_GT(buttons, 1) << "the window's buttons come from its contract";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, NoDialogButtonEndsTheAppTest,
    ::testing::Values(DialogCase{"Settings", Config::OPEN_SPLASH, nullptr, "btnSetting", Config::SETTING,
                                 &SettingLogic::Contract},
                      DialogCase{"Switch", Config::OPEN_SPLASH, nullptr, "btnSwitchEditModule",
                                 Config::SWITCH_EDIT_MODE, &SwitchEditModeLogic::Contract},
                      DialogCase{"Preview", Config::OPEN_SPLASH, nullptr, "btnShowModule",
                                 Config::SHOW_PLANE_MODULE, &ShowPlaneModuleLogic::Contract},
                      DialogCase{"FlatParts", Config::OPEN_SPLASH, nullptr, "btnSelected",
                                 Config::MODULE_PARTS_PLANE, &ModulePartsPlaneLogic::Contract},
                      DialogCase{"ModelParts", Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY,
                                 "btnSelected", Config::MODULE_PARTS, &ModulePartsLogic::Contract}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
