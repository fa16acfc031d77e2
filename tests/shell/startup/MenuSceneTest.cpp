/*
 * Runs the menu scene and its windows through start, clicks and key presses, then reads the
 * outcome from the UI root, the Config flags, the toasts and the pending scene. Splash owns the
 * panel's buttons and keeps opened windows by name, so a window taken off the root can be shown
 * again. Config, PlayerPrefs and UIConfig are global, so tests set the values they depend on
 * before they act. Time is stepped by hand with Frame and clock->Set, which lets the limits for
 * fast clicks and the back key be tested closely.
 */
#include <cmath>
#include <optional>

#include "guides/CommonErrorLogic.h"
#include "guides/DrawVideoLogic.h"
#include "guides/GestureVideoLogic.h"
#include "guides/GuideControlLogic.h"
#include "guides/GuideShow.h"
#include "guides/ToMcVideoLogic.h"
#include "guides/UserManualLogic.h"
#include "market/InitAppInfoLogic.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIContract.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UITransition.h"
#include "shell/MenuLogic.h"
#include "shell/PreLoading.h"
#include "support/MenuSceneFixture.h"

namespace {

using MenuSceneTest = MenuSceneFixture;

// Each window of the start-up scenes and the guides has every control its behaviour uses.
TEST_F(MenuSceneTest, TheWindowsHaveTheControlsTheirBehavioursUse) {
    // No scene is loaded in this test, so the package is added by hand before its windows are
    // checked.
    UIPackage::AddPackage(Splash::PackagePath);
    // The result is compared with an empty list, so a failure prints all the entries found for
    // that window rather than a bare false.
    for (const UIContract* contract :
         {&Splash::Contract(), &PreLoading::Contract(), &MenuLogic::Contract(), &UserManualLogic::Contract(),
          &GestureVideoLogic::Contract(), &DrawVideoLogic::Contract(), &ToMcVideoLogic::Contract(),
          &CommonErrorLogic::Contract(), &GuideControlLogic::Contract(), &GuideShow::Contract()})
        EXPECT_EQ(CheckContract(*contract), std::vector<std::string>{}) << contract->window;
}

TEST_F(MenuSceneTest, TheMenuStartShowsItsPanelAndAsksForTheAppInformationAndTheAdvertisement) {
    // Set beforehand so that a rate left by an earlier test cannot pass for the one the start
    // sets. This works as long as kTargetFrameRate is not 30.
    Application::SetTargetFrameRate(30);
    Splash* s = LoadMenu();
    ASSERT_NE(s, nullptr);
    UIComponent* panel = UIRoot::inst().layerContent(UILayer::MainPanel);
    ASSERT_NE(panel, nullptr);
    // The layer must hold the very object Splash keeps, not just a panel of the same name.
    EXPECT_EQ(panel, s->SplashActivity.get());
    EXPECT_EQ(panel->name(), Config::SPLASH_ACTIVITY);
    EXPECT_EQ(Application::targetFrameRate(), Splash::kTargetFrameRate);
    EXPECT_NE(GameObject::Find(InitAppInfoLogic::OBJECT_NAME), nullptr);
    EXPECT_EQ(SideCallCount("showAdsFullDialog"), 1);
    UILoader* picture = panel->GetLoader(Splash::kCharacter);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->texture(), nullptr) << "a character picture";
    for (UIButton* button :
         {s->btnSkinMarket, s->btnEditor, s->btnScenePreview, s->btnMenu, s->btnUserManual})
        EXPECT_NE(button, nullptr);
}

// The stored setting words reach Config at every start of the menu scene; any other word is off,
// a missing key its default; the sound setting switches the toolkit's click sounds too.
TEST_F(MenuSceneTest, TheMenuStartReadsTheSettingWords) {
    // An empty optional means the key is not stored at all, which differs from a stored empty
    // word: with no mesh key the mesh is shown, with "" it is hidden.
    struct Case {
        const char* label;
        std::optional<const char*> mirror, mesh, sound, vibrate;
        bool isMirror, isMesh, isSound, isVibrate;
    };
    const Case cases[] = {
        {"nothing stored", {}, {}, {}, {}, false, true, true, true},
        {"all off", "CloseMirrorDraw", "HiddenMesh", "CloseSound", "CloseVibrate", false, false, false,
         false},
        {"all on", "OpenMirrorDraw", "ShowMesh", "OpenSound", "OpenVibrate", true, true, true, true},
        {"foreign words", "yes", "", "loud", "1", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An unset word stores nothing below, so a word left from the case before would be read in
        // place of the default.
        PlayerPrefs::DeleteAll();
        const std::pair<const char*, std::optional<const char*>> stored[] = {
            {Config::MIRROR_DRAW_STATE, c.mirror},
            {Config::MESH_STATE, c.mesh},
            {Config::SOUND_STATE, c.sound},
            {Config::VIBRATE_STATE, c.vibrate}};
        for (const auto& [key, word] : stored)
            if (word) PlayerPrefs::SetString(key, *word);
        // The opposite of what is expected, so that the start must set each one.
        Config::IS_MIRROR_DRAW = !c.isMirror;
        Config::IS_SHOW_MESH = !c.isMesh;
        Config::IS_OPEN_SOUND = !c.isSound;
        Config::IS_OPEN_VIBRATE = !c.isVibrate;
        UIConfig::SetButtonSound(!c.isSound);
        LoadMenu();
        EXPECT_EQ(Config::IS_MIRROR_DRAW, c.isMirror);
        EXPECT_EQ(Config::IS_SHOW_MESH, c.isMesh);
        EXPECT_EQ(Config::IS_OPEN_SOUND, c.isSound);
        EXPECT_EQ(Config::IS_OPEN_VIBRATE, c.isVibrate);
        EXPECT_EQ(UIConfig::buttonSound(), c.isSound);
    }
}

TEST_F(MenuSceneTest, TheMenuAndTheUserManualOpenOnceAndAreShownAgain) {
    Splash* s = LoadMenu();
    for (const char* name : {Config::MENU, Config::USER_MANUAL}) {
        SCOPED_TRACE(name);
        // Both sides are character pointers, so this compares addresses and not text. It works
        // because name was taken from Config::MENU itself; a copy of the text would not match.
        Click(PanelButton(name == Config::MENU ? Splash::kMenu : Splash::kUserManual));
        auto window = s->getGComponentByName(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TopName(), name);
        EXPECT_EQ(window->x(), 0.0f);
        EXPECT_EQ(window->width(), UIRoot::inst().width()) << "full screen";
        // Hiding takes the window off the root but leaves it registered, so the second click has
        // to bring back the same object.
        s->HideGComponent(window.get());
        Click(PanelButton(name == Config::MENU ? Splash::kMenu : Splash::kUserManual));
        EXPECT_EQ(s->getGComponentByName(name), window) << "reused";
        EXPECT_TRUE(OnRoot(window));
        s->HideGComponent(window.get());
    }
    auto menu = s->getGComponentByName(Config::MENU);
    // Offers a null under a name already in use: if it replaced the entry, the lookup below would
    // lose the window.
    s->putGComponent(Config::MENU, nullptr);
    EXPECT_EQ(s->getGComponentByName(Config::MENU), menu) << "the first entry is kept";
}

TEST_F(MenuSceneTest, AFastClickOnAMenuButtonIsIgnoredButAFastScenePreviewStillStarts) {
    Splash* s = LoadMenu();
    s->btnMenu->FireClick();
    Frame(0.1);
    s->btnUserManual->FireClick();  // 100 ms later
    // Lets the fast-click limit run out, so that the preview click below counts as a first click
    // and sets the mark.
    Frame(0.35);
    EXPECT_EQ(TopName(), Config::MENU);
    EXPECT_EQ(s->getGComponentByName(Config::USER_MANUAL), nullptr);

    Config::SCENES_SWITCH_MARK = 0;
    s->btnScenePreview->FireClick();
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_SPLASH);
    Config::SCENES_SWITCH_MARK = 0;
    Frame(0.1);
    s->btnScenePreview->FireClick();
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, 0) << "a fast click skips the mark";
    EXPECT_EQ(SideCallCount("starGame female"), 2) << "the slim model's preview, both times";
    // The editor click comes 0.35 s after the last click and 0.45 s after the last one that was
    // not fast, so it is accepted whichever of the two the limit is counted from.
    Frame(0.35);
    s->btnEditor->FireClick();
    EXPECT_EQ(SceneManager::GetPendingScene().name, Config::SCENE_SKIN_EDIT);
}

// The back key (Escape) on the whole-second clock: the hint first; a second press at most two
// whole seconds later quits; later than that the hint again.
TEST_F(MenuSceneTest, TheBackKeyShowsTheHintAndQuitsOnASecondPressWithinTwoSeconds) {
    Splash* s = LoadMenu();
    int quits = 0;
    // Replaced by a counter, so that the test can count quits and go on running.
    s->quit = [&] { ++quits; };
    // The handler sees whole seconds, so the presses at 1000.9 and 1002.95 count as 1000 and 1002.
    // They are two apart and quit, though 2.05 s really passed.
    s->unixSeconds = [this] { return static_cast<std::int64_t>(std::floor(clock->now())); };
    clock->Set(1000.9);
    PressKey(KeyCode::Escape);  // 1000
    ASSERT_EQ(toasts, std::vector<std::string>{"Press again to exit."});
    EXPECT_EQ(s->firstTime, 1000);
    clock->Set(1002.95);
    PressKey(KeyCode::Escape);  // 1002: two whole seconds
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(toasts.size(), 1u);

    Load(Config::SCENE_SPLASH);
    // The reload makes a new Splash, so the pointer must be fetched again and both hooks set again
    // on the new object.
    s = splash();
    EXPECT_EQ(s->firstTime, 0) << "every menu start begins again";
    s->quit = [&] { ++quits; };
    s->unixSeconds = [this] { return static_cast<std::int64_t>(std::floor(clock->now())); };
    clock->Set(2000.0);
    PressKey(KeyCode::Escape);
    clock->Set(2003.0);
    PressKey(KeyCode::Escape);  // three seconds later
    EXPECT_EQ(quits, 1);
    // One hint from the first scene and two from this one. The late press also became the new
    // first press, so the one at 2004.5, read as 2004, is one second after 2003 and quits.
    EXPECT_EQ(toasts.size(), 3u);
    EXPECT_EQ(s->firstTime, 2003);
    clock->Set(2004.5);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(quits, 2);
    PressKey(KeyCode::B);
    EXPECT_EQ(quits, 2) << "other keys are no back key";
}

// Escape closes a window of the menu scene through its close cross; only with no window used by
// it does it count as the back key.
TEST_F(MenuSceneTest, EscapeClosesTheTopWindowBeforeItIsTheBackKey) {
    Splash* s = LoadMenu();
    int quits = 0;
    s->quit = [&] { ++quits; };
    Click(PanelButton(Splash::kUserManual));
    ASSERT_EQ(TopName(), Config::USER_MANUAL);
    PressKey(KeyCode::Escape);
    // Gives the window time to leave the root; the menu window, for one, goes 0.3 s after its
    // close click.
    Frame(0.35);
    EXPECT_FALSE(OnRoot(MenuWindow(Config::USER_MANUAL)));
    EXPECT_TRUE(toasts.empty());
    // Had the Escape that closed the window also counted as a back key, this press could quit
    // instead of showing the first hint.
    PressKey(KeyCode::Escape);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(quits, 0);
}

TEST_F(MenuSceneTest, TheMenuWindowClosesWithItsQuitTransitionAndIgnoresFastClicks) {
    LoadMenu();
    Click(PanelButton(Splash::kMenu));
    auto menu = MenuWindow(Config::MENU);
    ASSERT_TRUE(OnRoot(menu));
    UITransition* quit = menu->GetTransition("quit");
    ASSERT_NE(quit, nullptr);
    WindowButton(Config::MENU, MenuLogic::kClose)->FireClick();
    EXPECT_TRUE(quit->playing());
    // 0.25 s and then 0.06 s more put the two checks at 0.25 s and 0.31 s, on either side of the
    // 0.3 s at which the window goes.
    Frame(0.25);
    EXPECT_TRUE(OnRoot(menu));
    Frame(0.06);
    EXPECT_FALSE(OnRoot(menu)) << "taken off 0.3 s after the click";

    Click(PanelButton(Splash::kMenu));
    ASSERT_TRUE(OnRoot(menu));
    // Set by hand so that an entry click that changed the mark would be noticed below.
    Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
    WindowButton(Config::MENU, MenuLogic::kClose)->FireClick();
    Frame(0.1);
    toasts.clear();
    for (const char* entry : {MenuLogic::kMySkin, MenuLogic::kFeedback, MenuLogic::kChangeSize})
        WindowButton(Config::MENU, entry)->FireClick();  // 100 ms later: ignored
    EXPECT_FALSE(SceneManager::GetPendingScene().IsValid());
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_SPLASH);
    EXPECT_TRUE(toasts.empty());
    // This is 0.35 s after the close click, so the ignored clicks neither stopped nor restarted
    // the closing.
    Frame(0.25);
    EXPECT_FALSE(OnRoot(menu));
}

// Every button of the new windows plays the toolkit's click sound while sounds are on.
TEST_F(MenuSceneTest, EveryButtonOfTheNewWindowsPlaysTheClickSound) {
    UIPackage::AddPackage(Splash::PackagePath);
    UIConfig::SetButtonSound(true);
    // The windows of the contract test above without PreLoading. The list is kept by hand, so a
    // new window has to be added here too.
    for (const UIContract* contract :
         {&Splash::Contract(), &MenuLogic::Contract(), &UserManualLogic::Contract(),
          &GestureVideoLogic::Contract(), &DrawVideoLogic::Contract(), &ToMcVideoLogic::Contract(),
          &CommonErrorLogic::Contract(), &GuideControlLogic::Contract(), &GuideShow::Contract()}) {
        auto window = UIPackage::CreateObject(Config::UI_PACKAGE, contract->window);
        ASSERT_NE(window, nullptr) << contract->window;
        UIRoot::inst().AddChild(window);
        for (const UIControlEntry& control : contract->controls) {
            if (control.kind != UIKind::Button) continue;
            // Counted afresh for each button, so a silent button fails, and so does one that plays
            // the sound twice.
            const int before = UIConfig::clicksPlayed();
            window->GetButton(control.name)->FireClick();
            EXPECT_EQ(UIConfig::clicksPlayed(), before + 1) << contract->window << " " << control.name;
        }
        // Removes the window before the next one is put on the root.
        window->Dispose();
    }
}

}  // namespace
