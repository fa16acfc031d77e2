#include "EditorSceneFixture.h"
#include "platform/ui/UIContract.h"
#include "screens/ModulePartsLogic.h"
#include "screens/ModulePartsPlaneLogic.h"
#include "screens/ShowPlaneModuleLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/ExceptionHandler.h"
#include "shell/SettingLogic.h"
#include "shell/SwitchEditModeLogic.h"

// A logged error ends the app, so a button whose window or scene is not built yet must say so in a
// warning and leave the user where they were. Each button is clicked on a freshly opened screen
// with the real error log handler in the scene.
namespace {

// Where a window lives: on the editor screen opened by `mark`, in `window` (null: the flat
// editor's main panel).
struct Place {
    int mark;
    const char* window;
};

class ErrorWatchFixture : public EditorSceneFixture {
protected:
    // Opens the scene on the screen of `place` with an error log handler that counts its quits.
    void OpenWatched(const Place& place) {
        Config::SCENES_SWITCH_MARK = place.mark;
        LoadScene();
        quits_ = 0;
        handler_ = GameObject::Create("ExceptionHandler")->AddComponent<ExceptionHandler>();
        handler_->LogPath = root.string();
        handler_->quit = [this] { ++quits_; };
    }
    static UIButton* ButtonOf(const char* window, const std::string& name) {
        if (window) return Button(window, name);
        return PanelButton(name);
    }
    // Clicks as a user would and lets the app run on for half a second.
    void ClickAndRun(UIButton* button) {
        CommonUtils::ResetFastClick();
        button->FireClick();
        Frames(10, 0.05);
    }
    void ExpectStillRunning() {
        EXPECT_EQ(quits_, 0);
        EXPECT_TRUE(handler_->lastLogFile().empty()) << "an error was logged";
    }

private:
    int quits_ = 0;
    ExceptionHandler* handler_ = nullptr;
};

// --- The buttons of the three editor screens ---

struct ScreenCase {
    const char* label;
    Place place;
    const UIContract& (*contract)();
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.label;
}

class NoButtonEndsTheAppTest : public ErrorWatchFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(NoButtonEndsTheAppTest, EveryButtonOfTheScreenLeavesTheAppRunning) {
    const ScreenCase& screen = GetParam();
    int buttons = 0;
    for (const UIControlEntry& entry : screen.contract().controls) {
        if (entry.kind != UIKind::Button) continue;
        SCOPED_TRACE(entry.name);
        OpenWatched(screen.place);
        UIButton* button = ButtonOf(screen.place.window, entry.name);
        ASSERT_NE(button, nullptr);
        ClickAndRun(button);
        ExpectStillRunning();
        ++buttons;
    }
    EXPECT_GT(buttons, 20) << "the screen's buttons come from its contract";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, NoButtonEndsTheAppTest,
    ::testing::Values(ScreenCase{"Flat", {Config::OPEN_SPLASH, nullptr}, &FlatEditorScreen::Contract},
                      ScreenCase{"ThreeD",
                                 {Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY},
                                 &ThreeDActivityLogic::Contract},
                      ScreenCase{"BodyPart",
                                 {Config::OPEN_MODULE_PART_EDIT, Config::THREE_D_PART_ACTIVITY},
                                 &ThreeDPartsActivityLogic::Contract}),
    [](const auto& info) { return std::string(info.param.label); });

// --- The buttons of the windows opened from them ---

struct DialogCase {
    const char* label;
    Place screen;
    const char* opener;  // the screen's button that opens the window
    const char* window;
    const UIContract& (*contract)();
};

void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.label;
}

class NoDialogButtonEndsTheAppTest : public ErrorWatchFixture,
                                     public ::testing::WithParamInterface<DialogCase> {};

TEST_P(NoDialogButtonEndsTheAppTest, EveryButtonOfTheWindowLeavesTheAppRunning) {
    const DialogCase& dialog = GetParam();
    int buttons = 0;
    for (const UIControlEntry& entry : dialog.contract().controls) {
        if (entry.kind != UIKind::Button) continue;
        SCOPED_TRACE(entry.name);
        OpenWatched(dialog.screen);
        UIButton* opener = ButtonOf(dialog.screen.window, dialog.opener);
        ASSERT_NE(opener, nullptr);
        CommonUtils::ResetFastClick();
        opener->FireClick();
        Frame(0.3);
        ASSERT_EQ(TopName(), dialog.window);
        UIButton* button = Button(dialog.window, entry.name);
        ASSERT_NE(button, nullptr);
        ClickAndRun(button);
        ExpectStillRunning();
        ++buttons;
    }
    EXPECT_GT(buttons, 1) << "the window's buttons come from its contract";
}

INSTANTIATE_TEST_SUITE_P(Windows, NoDialogButtonEndsTheAppTest,
                         ::testing::Values(DialogCase{"Settings",
                                                      {Config::OPEN_SPLASH, nullptr},
                                                      "btnSetting",
                                                      Config::SETTING,
                                                      &SettingLogic::Contract},
                                           DialogCase{"Switch",
                                                      {Config::OPEN_SPLASH, nullptr},
                                                      "btnSwitchEditModule",
                                                      Config::SWITCH_EDIT_MODE,
                                                      &SwitchEditModeLogic::Contract},
                                           DialogCase{"Preview",
                                                      {Config::OPEN_SPLASH, nullptr},
                                                      "btnShowModule",
                                                      Config::SHOW_PLANE_MODULE,
                                                      &ShowPlaneModuleLogic::Contract},
                                           DialogCase{"FlatParts",
                                                      {Config::OPEN_SPLASH, nullptr},
                                                      "btnSelected",
                                                      Config::MODULE_PARTS_PLANE,
                                                      &ModulePartsPlaneLogic::Contract},
                                           DialogCase{"ModelParts",
                                                      {Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY},
                                                      "btnSelected",
                                                      Config::MODULE_PARTS,
                                                      &ModulePartsLogic::Contract}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
