/*
 * Opens the real settings window over a test controller, clicks its buttons and compares three
 * places: what the window shows, the Config values in memory and the stored preferences. A click
 * changes just the window; OK carries the switches and the range into Config and the store, while
 * the close cross and cancel leave both alone. The host keeps the window in its registry after it
 * closes, so a second Open shows the same window with the switches it was left with. Tests that
 * need the window to read Config afresh call Discard first.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "common/AndroidBridge.h"
#include "common/LoggingAndroidSide.h"
#include "common/SettingsPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITransition.h"
#include "shell/SettingLogic.h"

namespace {

// One switch of the window with its Config bool and its two stored words.
struct SwitchCase {
    const char* button;
    // Address of the Config value itself, so one loop can set and read the four settings alike.
    bool* setting;
    const char* key;
    const char* onWord;
    const char* offWord;
};
// The keys and words are spelled out here instead of being taken from Config, so a changed
// constant that would no longer match stored preferences makes a test fail. Their spelling has to
// stay exactly as stored.
const std::vector<SwitchCase> kSwitchCases = {
    {"btnMirror", &Config::IS_MIRROR_DRAW, "mirrorDrawState", "OpenMirrorDraw", "CloseMirrorDraw"},
    {"btnGrid", &Config::IS_SHOW_MESH, "MeshState", "ShowMesh", "HiddenMesh"},
    {"btnSound", &Config::IS_OPEN_SOUND, "SoundState", "OpenSound", "CloseSound"},
    {"btnVibrate", &Config::IS_OPEN_VIBRATE, "VirbateState", "OpenVibrate", "CloseVibrate"},
};

class SettingLogicTest : public SettingsFixture {
protected:
    // The controller is made after the base SetUp, because that resets the runtime the object
    // lives in.
    void SetUp() override {
        SettingsFixture::SetUp();
        host = MakeController();
    }

    // Opens the settings window and runs the frames that start its behaviour and its opening.
    SettingLogic* Open() {
        // The first call makes the window; a later one finds it in the registry and gives back the
        // same window and behaviour, unless Discard came between.
        auto [window, logic] = OpenWindow<SettingLogic>(*host, Config::SETTING);
        settings = window;
        Run(0.25);
        return logic;
    }
    // Forgets the window, so the next opening makes a new one whose behaviour starts afresh.
    void Discard() {
        // Both owners have to let go: the registry entry, or the next Open would find the old
        // window, and `settings`. The check covers a Discard before the first Open, when there is
        // no window yet.
        host->registry.erase(Config::SETTING);
        if (settings) settings->Dispose();
        settings.reset();
    }
    UIButton* Button(const char* name) { return settings->GetButton(name); }
    std::string RangeText() { return settings->GetTextField("tvColorRange")->text(); }
    // A negative index means the window is not a child of the root, so it is closed.
    bool OnRoot() { return UIRoot::inst().GetChildIndex(settings.get()) >= 0; }

    TestSceneHost* host = nullptr;
    std::shared_ptr<UIComponent> settings;
};

TEST_F(SettingLogicTest, ContractHoldsInThePackage) {
    EXPECT_EQ(CheckContract(SettingLogic::Contract()), std::vector<std::string>{});
}

TEST_F(SettingLogicTest, OpeningShowsTheSettingsInMemoryAndTheStoredRange) {
    // Alternating values show that each switch reads its own setting; with four equal values a
    // mix-up of two would pass. They are set before Open because the window takes them over when
    // it starts.
    Config::IS_MIRROR_DRAW = true;
    Config::IS_SHOW_MESH = false;
    Config::IS_OPEN_SOUND = true;
    Config::IS_OPEN_VIBRATE = false;
    PlayerPrefs::SetFloat(Config::MOSAIC_COLOR_RANGE, 35);
    SettingLogic* logic = Open();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(Button("btnMirror")->selected());
    EXPECT_FALSE(Button("btnGrid")->selected());
    EXPECT_TRUE(Button("btnSound")->selected());
    EXPECT_FALSE(Button("btnVibrate")->selected());
    EXPECT_EQ(RangeText(), "35");
    EXPECT_FLOAT_EQ(logic->ColorRangeValue, 35);
}

// SetUp empties the store, so nothing is saved under the range key here. The default of 20 lies
// between the ends 5 and 50, which is why both buttons are enabled.
TEST_F(SettingLogicTest, MissingRangeReadsTwenty) {
    Open();
    EXPECT_EQ(RangeText(), "20");
    EXPECT_TRUE(Button("btnAdd")->enabled());
    EXPECT_TRUE(Button("btnReduce")->enabled());
}

TEST_F(SettingLogicTest, OkWritesEachSwitchAsItsFixedWordWhichReadsBack) {
    // Each round starts from the opposite value, so the click has to do the work. For btnMirror
    // with `on` false, Config starts true, the click clears the switch, Config stays true until
    // OK, and then the store holds "CloseMirrorDraw".
    for (const bool on : {false, true}) {
        for (const SwitchCase& c : kSwitchCases) {
            SCOPED_TRACE(std::string(c.button) + (on ? " on" : " off"));
            ResetSettings();
            *c.setting = !on;
            // A window kept from the round before would show the switches it was left with instead
            // of the value just set in Config.
            Discard();
            Open();
            UIButton* button = Button(c.button);
            ASSERT_EQ(button->selected(), !on);
            button->FireClick();
            EXPECT_EQ(button->selected(), on);
            EXPECT_EQ(*c.setting, !on) << "nothing changes before OK";
            Button("btnOK")->FireClick();
            EXPECT_EQ(*c.setting, on);
            EXPECT_EQ(PlayerPrefs::GetString(c.key), on ? c.onWord : c.offWord);
            // Longer than the 0.3 s the window takes to leave the root.
            Run(0.35);
            ASSERT_FALSE(OnRoot());

            // The words survive the store's file and read back into Config.
            ASSERT_TRUE(PlayerPrefs::Save());
            // Opening the store again makes Load work from the saved file. Config is flipped back
            // first, so the last check can pass only if Load really sets it.
            PlayerPrefs::Open((root / "prefs").string());
            *c.setting = !on;
            SettingsPrefs::Load();
            EXPECT_EQ(*c.setting, on);
        }
    }
}

TEST_F(SettingLogicTest, SoundSwitchTurnsTheToolkitClickSoundsOnAndOff) {
    // The last round turns the sound off after it was on, which the first round alone would not
    // prove, since the fixture starts with click sounds off. The click is made just when the
    // switch differs from the wanted state, as a click toggles it.
    for (const bool on : {false, true, false}) {
        Open();
        if (Button("btnSound")->selected() != on) Button("btnSound")->FireClick();
        Button("btnOK")->FireClick();
        EXPECT_EQ(UIConfig::buttonSound(), on);
        EXPECT_EQ(Config::IS_OPEN_SOUND, on);
        Run(0.35);
    }
}

TEST_F(SettingLogicTest, OkRefreshesTheGridOnEveryViewAndCloseDoesNot) {
    Open();
    // The fixture starts with the grid shown, so this click turns the switch off; closing must
    // drop that choice and ask for no refresh.
    Button("btnGrid")->FireClick();
    Button("btnClose")->FireClick();
    Run(0.35);
    EXPECT_EQ(host->moduleMeshRefreshes + host->partMeshRefreshes + host->planeMeshRefreshes, 0);
    EXPECT_TRUE(Config::IS_SHOW_MESH);

    // The kept window still shows the grid switch off from the click above, so OK alone turns the
    // grid off here.
    Open();
    Button("btnOK")->FireClick();
    EXPECT_FALSE(Config::IS_SHOW_MESH);
    EXPECT_EQ(host->moduleMeshRefreshes, 1);
    EXPECT_EQ(host->partMeshRefreshes, 1);
    EXPECT_EQ(host->planeMeshRefreshes, 1);
}

TEST_F(SettingLogicTest, RangeStepsByFiveAndStopsAtBothEnds) {
    SettingLogic* logic = Open();
    struct Step {
        const char* button;
        const char* text;
        bool addEnabled;
        bool reduceEnabled;
    };
    // From the default 20, six presses reach 50 and the seventh changes nothing. Nine steps down
    // reach 5 and the tenth changes nothing. The last press shows that the way up works again from
    // the lower end. Each row is the state after its press.
    const std::vector<Step> steps = {
        {"btnAdd", "25", true, true},    {"btnAdd", "30", true, true},    {"btnAdd", "35", true, true},
        {"btnAdd", "40", true, true},    {"btnAdd", "45", true, true},    {"btnAdd", "50", false, true},
        {"btnAdd", "50", false, true},   {"btnReduce", "45", true, true}, {"btnReduce", "40", true, true},
        {"btnReduce", "35", true, true}, {"btnReduce", "30", true, true}, {"btnReduce", "25", true, true},
        {"btnReduce", "20", true, true}, {"btnReduce", "15", true, true}, {"btnReduce", "10", true, true},
        {"btnReduce", "5", true, false}, {"btnReduce", "5", true, false}, {"btnAdd", "10", true, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        Button(s.button)->FireClick();
        EXPECT_EQ(RangeText(), s.text) << "step " << i;
        EXPECT_FLOAT_EQ(logic->ColorRangeValue, std::stof(s.text)) << "step " << i;
        EXPECT_EQ(Button("btnAdd")->enabled(), s.addEnabled) << "step " << i;
        EXPECT_EQ(Button("btnReduce")->enabled(), s.reduceEnabled) << "step " << i;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(Config::MOSAIC_COLOR_RANGE)) << "stored only on OK";
    Button("btnOK")->FireClick();
    // The last step left 10, so 10 is what OK stores.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Config::MOSAIC_COLOR_RANGE), 10);
}

TEST_F(SettingLogicTest, RangeAtFiftyCannotBeRaisedEvenByADirectPress) {
    PlayerPrefs::SetFloat(Config::MOSAIC_COLOR_RANGE, 50);
    SettingLogic* logic = Open();
    EXPECT_FALSE(Button("btnAdd")->enabled());
    // A press that reaches the handler anyway (a queued click) still cannot pass 50.
    Button("btnAdd")->onClick.Call();
    EXPECT_FLOAT_EQ(logic->ColorRangeValue, 50);
    EXPECT_EQ(RangeText(), "50");
}

TEST_F(SettingLogicTest, StoredRangeIsBroughtOntoTheScale) {
    struct Case {
        float stored;
        float shown;
    };
    // Expected is the nearest multiple of five, held between 5 and 50: 23 / 5 = 4.6 rounds to 5
    // and gives 25, while 22.4 / 5 = 4.48 rounds to 4 and gives 20. Values that are not finite
    // give the default 20, so infinity does not end up at 50.
    for (const Case& c : std::vector<Case>{{20, 20},
                                           {23, 25},
                                           {22.4f, 20},
                                           {100, 50},
                                           {0, 5},
                                           {-15, 5},
                                           {std::numeric_limits<float>::quiet_NaN(), 20},
                                           {std::numeric_limits<float>::infinity(), 20}}) {
        EXPECT_FLOAT_EQ(SettingLogic::NormalizeRange(c.stored), c.shown) << c.stored;
    }
}

TEST_F(SettingLogicTest, ClosingWithoutOkResetsMirrorAndRangeButKeepsTheOtherSwitches) {
    Open();
    Button("btnMirror")->FireClick();
    Button("btnGrid")->FireClick();
    Button("btnAdd")->FireClick();
    Button("btnAdd")->FireClick();
    EXPECT_EQ(RangeText(), "30");
    Button("btnClose")->FireClick();
    EXPECT_FALSE(Button("btnMirror")->selected()) << "the mirror switch goes back at once";
    Run(0.35);
    ASSERT_FALSE(OnRoot());
    // Two presses had raised the range from 20 to 30. Nothing was stored, so it falls back to the
    // default, and this is checked once the window has left the root.
    EXPECT_EQ(RangeText(), "20");

    // Opened again: the grid switch shows off although the grid is still on; OK turns it off.
    Open();
    EXPECT_FALSE(Button("btnGrid")->selected());
    EXPECT_TRUE(Config::IS_SHOW_MESH);
    EXPECT_FALSE(PlayerPrefs::HasKey(Config::MESH_STATE));
    Button("btnOK")->FireClick();
    EXPECT_FALSE(Config::IS_SHOW_MESH);
    EXPECT_EQ(PlayerPrefs::GetString(Config::MESH_STATE), Config::HIDDEN_MESH);
}

TEST_F(SettingLogicTest, CancelActsAsTheCloseCross) {
    Open();
    Button("btnMirror")->FireClick();
    Button("btnCancel")->FireClick();
    EXPECT_FALSE(Button("btnMirror")->selected());
    Run(0.35);
    EXPECT_FALSE(OnRoot());
    EXPECT_FALSE(Config::IS_MIRROR_DRAW);
    // A missing key, not just an unchanged value, shows that cancel wrote nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey(Config::MIRROR_DRAW_STATE));
}

TEST_F(SettingLogicTest, ClosePlaysQuitAndLeavesTheRootAfterPointThreeSeconds) {
    // The three rounds share one kept window, so this also shows that it can be opened and closed
    // again after each of the buttons.
    for (const char* button : {"btnOK", "btnClose", "btnCancel"}) {
        SCOPED_TRACE(button);
        Open();
        UITransition* quit = settings->GetTransition("quit");
        Button(button)->FireClick();
        EXPECT_TRUE(quit->playing());
        // The frames are written out so that their sums land on either side of the limit: 0.25 s
        // is still open and 0.3 s is closed.
        Frame(0.1);
        Frame(0.1);
        Frame(0.05);  // 0.25 s
        EXPECT_TRUE(OnRoot());
        Frame(0.05);  // 0.3 s
        EXPECT_FALSE(OnRoot());
        EXPECT_NE(host->getGComponentByName(Config::SETTING), nullptr) << "kept for the next opening";
    }
}

// A device without vibration (the desktop) shows no vibration switch; the setting stays as it is
// stored and OK leaves it so. A device with vibration shows it.
TEST_F(SettingLogicTest, TheVibrationSwitchShowsOnlyWhereTheDeviceCanVibrate) {
    // Changes just the one answer; everything else stays as in LoggingAndroidSide, which by itself
    // counts as a device that can vibrate.
    class NoVibration : public LoggingAndroidSide {
    public:
        bool hasVibrator() const override { return false; }
    };
    for (bool canVibrate : {false, true}) {
        SCOPED_TRACE(canVibrate ? "can vibrate" : "cannot vibrate");
        AndroidBridge::SetSide(canVibrate ? std::make_shared<LoggingAndroidSide>()
                                          : std::make_shared<NoVibration>());
        ResetSettings();
        Config::IS_OPEN_VIBRATE = true;
        PlayerPrefs::SetString("VirbateState", "OpenVibrate");
        // The device side is replaced above, before the new window starts. A kept window could
        // still show the switch as the round before left it.
        Discard();
        Open();
        EXPECT_EQ(Button("btnVibrate")->visible(), canVibrate);
        Button("btnOK")->FireClick();
        EXPECT_TRUE(Config::IS_OPEN_VIBRATE) << "the setting is kept";
        EXPECT_EQ(PlayerPrefs::GetString("VirbateState"), "OpenVibrate");
        Run(0.35);
    }
    // The side is shared by the whole process, so it is taken out again before another test runs.
    AndroidBridge::SetSide(nullptr);
}

}  // namespace
