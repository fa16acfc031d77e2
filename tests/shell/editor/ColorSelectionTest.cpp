/*
 * Drives the 3D editor's colour panel with button clicks, mouse drags and key presses, and checks
 * what reaches the screen, the preference store and the view's paint colour. The quick colour
 * tests come first and work on the stored slots; the panel tests then open the panel from the
 * colour disk, change the picker and read it back through its sliders, hex field and hue, sat and
 * val. The clock is fake, so time passes only when a helper runs frames. Click runs 0.35 s, longer
 * than the panel's 0.2 s closing time, so tests that watch the closing call FireClick and step the
 * frames themselves.
 */
#include <QColor>
#include <fstream>

#include "EditorSceneFixture.h"
#include "platform/ui/UIColorPicker.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UITextInput.h"
#include "shell/ColorSelectorLogic.h"
#include "shell/EditorSound.h"

namespace {
// Helpers that reach into the open panel. Apart from selector() and OpenPanel() they use
// selector() unchecked, so a test first has to make sure that OpenPanel() returned a panel.
class ColorSelectionTest : public EditorSceneFixture {
protected:
    // The behaviour sits on the first child of the panel object. A missing or childless panel
    // gives null, which a test can assert on, but the scene must be loaded because control() is
    // used unchecked.
    ColorSelectorLogic* selector() {
        GameObject* panel = control()->colorPanel;
        if (!panel || panel->transform()->childCount() == 0) return nullptr;
        return panel->transform()->GetChild(0)->gameObject()->GetComponent<ColorSelectorLogic>();
    }
    // Opens the panel from the 3D screen's colour disk, as the user does.
    ColorSelectorLogic* OpenPanel() {
        Click(Button3D("colorDisk"));
        Settle();
        return selector();
    }
    // Hides the fixture's PanelButton, which looks in the flat editor's main panel; inside these
    // tests the name means a button of the colour overlay.
    UIButton* PanelButton(const char* name) { return selector()->overlay()->GetButton(name); }
    // Returns the Qt Quick item behind a named element, so that its QML properties can be read
    // directly. An unknown name is not caught here.
    QQuickItem* PickerItem(const char* name) { return selector()->overlay()->GetChild(name)->impl().item; }
    int SliderValue(const char* name) { return PickerItem(name)->property("value").toInt(); }
    // hue, sat and val are properties of the picker item itself, as fractions from 0 to 1, and not
    // of the area or the strip that is dragged.
    double PickerReal(const char* name) { return PickerItem("colorPicker")->property(name).toDouble(); }
    std::string HexText() { return PickerItem("hexField")->property("text").toString().toStdString(); }

    // Replaces the field's text one key at a time and sends no Enter, so the field has to apply a
    // code while it is being typed. The field therefore passes through every prefix of the text:
    // "12345" is also "123" on the way.
    void TypeHex(const char* text) {
        const QPoint field = PointIn(selector()->overlay()->GetChild("hexField"), 40, 40);
        // The click gives the field the keyboard focus; Ctrl+A then selects the old code so that
        // the first typed character replaces it instead of adding to it.
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, field);
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        for (const char* c = text; *c; ++c) QTest::keyClick(window.get(), *c);
        QCoreApplication::processEvents();
    }
    // Presses inside an element at (fx, fy) of its size and drags to (tx, ty) (may lie outside).
    void Drag(const char* name, double fx, double fy, double tx, double ty) {
        UIObject* area = selector()->overlay()->GetChild(name);
        // Fractions are scaled by the element's size in design units, and PointIn turns the result
        // into window pixels. On an area 200 wide, fx = 0.25 presses at 50 and tx = 1.5 releases
        // at 300, outside the element.
        const double w = area->width(), h = area->height();
        const QPoint from = PointIn(area, fx * w, fy * h);
        const QPoint to = PointIn(area, tx * w, ty * h);
        // The press has to land inside the element for it to receive the drag; the later move and
        // release may leave it. Equal start and end points make this a plain press.
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(window.get(), to);
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, to);
        QCoreApplication::processEvents();
    }
    // The sliders, the hex field and the picker's four floats all show these bytes.
    void ExpectShows(Color32 c) {
        EXPECT_EQ(SliderValue("sliderR"), c.r);
        EXPECT_EQ(SliderValue("sliderG"), c.g);
        EXPECT_EQ(SliderValue("sliderB"), c.b);
        EXPECT_EQ(SliderValue("sliderA"), c.a);
        char hex[16];
        // An opaque colour is written with six digits, any other with eight and alpha last: {10,
        // 255, 30, 255} reads 0AFF1E, while {10, 255, 30, 0} reads 0AFF1E00.
        if (c.a == 255)
            std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
        else
            std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
        EXPECT_EQ(HexText(), hex);
        EXPECT_EQ(selector()->pickerColor().ToColor32(), c);
    }
};

// Colours are compared as bytes where float rounding must not matter; 0.2, 0.4 and 0.6 become 51,
// 102 and 153.
Color32 Bytes(const Color& c) {
    return c.ToColor32();
}

// --- Quick colours ---

TEST_F(ColorSelectionTest, TheFirstStartShowsTheSevenDefaultsAndPaintsRed) {
    LoadEditor();
    // All seven stored texts are checked, but only five slots are compared on screen below. Slot
    // numbers start at 1 and the arrays at 0, hence the i + 1 in the element name.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(PlayerPrefs::GetString(Config::QUICK_COLOR_KEYS()[i]),
                  CommonUtils::DEFAULT_QUICK_COLORS[i]);
    auto w = Window(Config::THREE_D_ACTIVITY);
    const Color32 expected[] = {
        {255, 0, 0, 255}, {255, 96, 0, 255}, {255, 235, 4, 255}, {0, 255, 0, 255}, {0, 255, 255, 255}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Bytes(w->GetGraph("QuickColor" + std::to_string(i + 1))->color()), expected[i])
            << "slot " << i + 1;
    EXPECT_EQ(Bytes(w->GetGraph("ShowColor")->color()), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(view()->paintColor, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(Button3D("BtnColor1")->selected());
}

TEST_F(ColorSelectionTest, AColourStoredInASlotIsThereAfterARestart) {
    // An installation past its first start: the defaults were written then.
    CommonUtils::setDefaultQuickColor();
    // With the mark set, loading the editor leaves the slots alone. Without it the second load
    // below would write the defaults over the colour under test.
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
    LoadEditor();
    Click(Button3D("BtnColor3"));
    const Color picked{0.2f, 0.4f, 0.6f, 1.0f};
    // No slot is passed in: the colour goes to the slot selected last, which the click on
    // BtnColor3 has just made the third.
    threeD()->setQuickColor(picked);
    EXPECT_EQ(PlayerPrefs::GetString(Config::QUICK_COLOR_3), CommonUtils::ColorToText(picked));
    EXPECT_EQ(PlayerPrefs::GetString(Config::QUICK_COLOR_1), CommonUtils::DEFAULT_QUICK_COLORS[0])
        << "only the selected slot takes it";
    EXPECT_EQ(view()->paintColor, picked);

    // Loading the scene again stands for the restart. The preference store stays as it is between
    // the two loads, so the third slot can show the picked colour only if it was read back from
    // there.
    LoadEditor();
    auto w = Window(Config::THREE_D_ACTIVITY);
    EXPECT_EQ(Bytes(w->GetGraph("QuickColor3")->color()), Bytes(picked));
    EXPECT_EQ(Bytes(w->GetGraph("QuickColor1")->color()), (Color32{255, 0, 0, 255}));
}

TEST_F(ColorSelectionTest, UntilTheFirstOpenMarkIsSetEveryOpeningResetsTheSlots) {
    LoadEditor();
    Click(Button3D("BtnColor3"));
    threeD()->setQuickColor(Color{0.2f, 0.4f, 0.6f, 1.0f});
    // The first start marks the tutorial as seen; without that mark the next start resets again.
    ASSERT_EQ(PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT), 1);
    // Removing the mark after the first load puts the store back in the state of a fresh install,
    // except that slot 3 now holds a custom colour that the next load has to overwrite.
    PlayerPrefs::DeleteKey(Config::IS_FIRST_TIME_OPEN_APP);
    LoadEditor();
    EXPECT_EQ(PlayerPrefs::GetString(Config::QUICK_COLOR_3), CommonUtils::DEFAULT_QUICK_COLORS[2]);
}

TEST_F(ColorSelectionTest, AQuickColourButtonPaintsWithItsStoredColour) {
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
    LoadEditor();
    // Stored behind the screen's back, after the slots were already drawn. A button that painted
    // with the colour it had loaded earlier would fail here. Zero alpha is a valid paint colour
    // too.
    CommonUtils::saveColor(Config::QUICK_COLOR_4, Color{0, 0, 0, 0});
    Click(Button3D("BtnColor4"));
    EXPECT_EQ(view()->paintColor, (Color{0, 0, 0, 0})) << "read from the store again at the click";
}

// --- The panel ---

TEST_F(ColorSelectionTest, TheColourDiskOpensThePanelOnThePaintColour) {
    LoadEditor();
    ColorSelectorLogic* s = OpenPanel();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Config::COLOR_PANEL_IS_SHOW);
    EXPECT_TRUE(control()->colorPanel->activeSelf());
    // The overlay has to be the content of the colour selector's own UI layer, not just exist on
    // the panel object.
    EXPECT_EQ(UIRoot::inst().layerContent(UILayer::ColorSelector), s->overlay());
    EXPECT_EQ(Bytes(s->pickerColor()), (Color32{255, 0, 0, 255}));
}

TEST_F(ColorSelectionTest, APanelWithoutItsOverlayClosesAgainAtOnce) {
    LoadEditor();
    // A package of that name without the selector overlay.
    const auto fake = root / "fake" / Config::UI_PACKAGE;
    std::filesystem::create_directories(fake);
    std::ofstream(fake / "h_Empty.qml") << "import QtQuick\nItem {}\n";
    // The real package has to go first, so that the panel looks for its overlay in the fake one.
    // AddPackage returns the name it registered, which the next line checks.
    UIPackage::RemoveAllPackages();
    ASSERT_EQ(UIPackage::AddPackage(fake.string()), Config::UI_PACKAGE);
    // FireClick and a single frame instead of Click, because the panel has to be closed again at
    // once and not after the 0.35 s that Click lets pass.
    Button3D("colorDisk")->FireClick();
    Frame();
    // Drops the fake package before the checks, so that a failing check cannot leave it registered
    // for the tests that follow.
    UIPackage::RemoveAllPackages();
    EXPECT_FALSE(Config::COLOR_PANEL_IS_SHOW) << "the other buttons work again";
    EXPECT_FALSE(control()->colorPanel->activeSelf());
}

struct OkCase {
    const char* label;
    const char* toolBefore;
    bool brushAfter;  // the eraser gives way to the brush; fill and picker stay
};

// The fixture already derives from the googletest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class PanelOkTest : public ColorSelectionTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(PanelOkTest, StoresThePickedColourInTheSelectedSlotOfTheThreeDScreen) {
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
    LoadEditor();
    // The tool is chosen before the slot, so the row's tool is the one in use when a colour is
    // selected and the panel opens.
    Click(Button3D(GetParam().toolBefore));
    Click(Button3D("BtnColor2"));
    ColorSelectorLogic* s = OpenPanel();
    ASSERT_NE(s, nullptr);
    const Color chosen = Color::FromColor32({18, 52, 86, 255});
    s->setPickerColor(chosen);
    // No frame runs between this press and the checks: storing, repainting the slot and changing
    // the tool all have to happen inside the click, not when the panel has finished closing.
    PanelButton("btnOk")->FireClick();

    EXPECT_EQ(PlayerPrefs::GetString(Config::QUICK_COLOR_2), CommonUtils::ColorToText(chosen));
    auto w = Window(Config::THREE_D_ACTIVITY);
    EXPECT_EQ(Bytes(w->GetGraph("QuickColor2")->color()), Bytes(chosen));
    EXPECT_EQ(Bytes(w->GetGraph("ShowColor")->color()), Bytes(chosen));
    EXPECT_EQ(Bytes(view()->paintColor), Bytes(chosen));
    EXPECT_EQ(Config::MODULE_DRAW, GetParam().brushAfter);
    EXPECT_EQ(Button3D("btnDraw")->selected(), GetParam().brushAfter);
    // Holds for every row, so in the eraser row it shows that the eraser was switched off and not
    // merely joined by the brush.
    EXPECT_FALSE(Config::MODULE_CLEAR_COLOR);
}

// The label becomes the last part of the test's name, so it has to be unique within the suite and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tools, PanelOkTest,
                         ::testing::Values(OkCase{"Eraser", "btnClearColor", true},
                                           OkCase{"Brush", "btnDraw", true},
                                           OkCase{"Fill", "btnFillColor", false},
                                           OkCase{"Picker", "btnGetColor", false},
                                           OkCase{"Mosaic", "btnMosaicDraw", false}),
                         [](const auto& info) { return std::string(info.param.label); });

struct CloseCase {
    const char* button;
    bool soundOn;
    bool storesColour;
};

class PanelCloseTest : public ColorSelectionTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PanelCloseTest, EveryButtonClosesThePanelAFifthOfASecondLater) {
    const CloseCase& p = GetParam();
    // Set after SetUp has reset Config and before the editor loads, so the whole test runs with
    // the row's sound setting.
    Config::IS_OPEN_SOUND = p.soundOn;
    LoadEditor();
    ColorSelectorLogic* s = OpenPanel();
    ASSERT_NE(s, nullptr);
    // Blue differs from the red the editor starts with, so the paint colour alone tells whether
    // the button stored the picked colour.
    s->setPickerColor(Color{0, 0, 1, 1});
    // Counted after the panel has opened, so sounds made by opening it do not enter the
    // difference.
    const int sounds = EditorSound::playCount();
    PanelButton(p.button)->FireClick();
    EXPECT_EQ(EditorSound::playCount() - sounds, p.soundOn ? 1 : 0);
    EXPECT_EQ(view()->paintColor == (Color{0, 0, 1, 1}), p.storesColour);

    // The two steps bracket the closing time: 0.15 s is still before 0.2 s, and 0.15 + 0.06 = 0.21
    // s is just past it.
    Frame(0.15);
    EXPECT_TRUE(Config::COLOR_PANEL_IS_SHOW) << "still open within 0.2 s";
    EXPECT_TRUE(control()->colorPanel->activeSelf());
    Frame(0.06);
    EXPECT_FALSE(Config::COLOR_PANEL_IS_SHOW);
    EXPECT_FALSE(control()->colorPanel->activeSelf());
    EXPECT_EQ(UIRoot::inst().layerContent(UILayer::ColorSelector), nullptr);

    // A second opening shows the panel again, faded in.
    ColorSelectorLogic* again = OpenPanel();
    Frame(0.25);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(UIRoot::inst().layerContent(UILayer::ColorSelector), again->overlay());
    // The closing before this faded the overlay out; an opacity left below 1 would show a reopened
    // panel half transparent or not at all.
    EXPECT_DOUBLE_EQ(again->overlay()->impl().item->opacity(), 1.0);
}

// While the panel fades out its buttons are spent: a second press within the 0.2 s stores no
// second colour and plays no second sound.
TEST_F(ColorSelectionTest, AClosingPanelTakesNoSecondPress) {
    LoadEditor();
    ColorSelectorLogic* s = OpenPanel();
    ASSERT_NE(s, nullptr);
    s->setPickerColor(Color{0, 0, 1, 1});
    PanelButton("btnOk")->FireClick();
    // Taken after the first OK, so its own sound is already included and the count has to stay
    // exactly the same.
    const int sounds = EditorSound::playCount();
    Frame(0.05);
    // A new colour in the picker makes a second store visible: if any of the three presses still
    // worked as OK, the paint colour would turn green.
    s->setPickerColor(Color{0, 1, 0, 1});
    for (const char* button : {"btnOk", "btnCancel", "btnClose"}) PanelButton(button)->FireClick();
    EXPECT_EQ(EditorSound::playCount(), sounds);
    EXPECT_EQ(view()->paintColor, (Color{0, 0, 1, 1}));
    // The first slot is the selected one after a first start. The text is the four channels joined
    // by #, so this is the blue of the first press.
    EXPECT_EQ(PlayerPrefs::GetString(Config::QUICK_COLOR_1), "0#0#1#1");
    Frame(0.2);
    EXPECT_FALSE(Config::COLOR_PANEL_IS_SHOW);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PanelCloseTest,
    ::testing::Values(CloseCase{"btnOk", true, true}, CloseCase{"btnOk", false, true},
                      CloseCase{"btnCancel", true, false}, CloseCase{"btnCancel", false, false},
                      CloseCase{"btnClose", true, false}, CloseCase{"btnClose", false, false}),
    [](const auto& info) {
        return std::string(info.param.button) + (info.param.soundOn ? "Sound" : "Silent");
    });

// --- The picker: area, sliders and hex field agree ---

struct HexCase {
    // typed is sent as it stands, # and case included; hue, sat and val are fractions, so 220
    // degrees is written as 220.0 / 360.
    const char* typed;
    Color32 shown;
    double hue, sat, val;
};

class PickerHexTest : public ColorSelectionTest, public ::testing::WithParamInterface<HexCase> {};

TEST_P(PickerHexTest, ATypedCodeMovesTheSlidersAndTheArea) {
    const HexCase& p = GetParam();
    LoadEditor();
    ASSERT_NE(OpenPanel(), nullptr);
    TypeHex(p.typed);
    EXPECT_EQ(SliderValue("sliderR"), p.shown.r);
    EXPECT_EQ(SliderValue("sliderG"), p.shown.g);
    EXPECT_EQ(SliderValue("sliderB"), p.shown.b);
    EXPECT_EQ(SliderValue("sliderA"), p.shown.a);
    EXPECT_EQ(Bytes(selector()->pickerColor()), p.shown);
    EXPECT_NEAR(PickerReal("hue"), p.hue, 1e-3);
    EXPECT_NEAR(PickerReal("sat"), p.sat, 1e-3);
    EXPECT_NEAR(PickerReal("val"), p.val, 1e-3);
}

// In 3366CC the largest channel is 204 and the smallest 51: val is 204 / 255 = 0.8, sat is 153 /
// 204 = 0.75, and hue is 60 * (4 + (51 - 102) / 153) = 220 degrees. The last row ends on the red
// the panel opened with.
INSTANTIATE_TEST_SUITE_P(Codes, PickerHexTest,
                         ::testing::Values(HexCase{"3366CC", {51, 102, 204, 255}, 220.0 / 360, 0.75, 0.8},
                                           HexCase{"#00ff00", {0, 255, 0, 255}, 120.0 / 360, 1, 1},
                                           HexCase{"FF000080", {255, 0, 0, 128}, 0, 1, 1},
                                           // Grey has no hue: the area keeps red's.
                                           HexCase{"808080", {128, 128, 128, 255}, 0, 0, 128.0 / 255},
                                           // Not a code: nothing changes.
                                           HexCase{"12345", {255, 0, 0, 255}, 0, 1, 1}));

struct AreaCase {
    const char* label;
    double hueAt;         // fraction of the hue strip's height pressed
    double x, y;          // fraction of the area pressed
    double dragX, dragY;  // where the drag ends (outside clamps)
    double sat, val;
};

class PickerAreaTest : public ColorSelectionTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(PickerAreaTest, TheAreaSetsTheColourTheSlidersAndTheCodeShow) {
    const AreaCase& p = GetParam();
    LoadEditor();
    ASSERT_NE(OpenPanel(), nullptr);
    Drag("hueStrip", 0.5, p.hueAt, 0.5, p.hueAt);
    Drag("svArea", p.x, p.y, p.dragX, p.dragY);

    const double hue = PickerReal("hue");
    // The strip ends at 359 degrees, so a press at the very bottom would give 359 / 360; the rows
    // here stay above that. The tolerance covers the rounding to whole pixels.
    EXPECT_NEAR(hue, std::min(p.hueAt, 359.0 / 360), 0.01);
    EXPECT_NEAR(PickerReal("sat"), p.sat, 0.01);
    EXPECT_NEAR(PickerReal("val"), p.val, 0.01);
    // Built from the values the picker reports, not from the row, so pixel rounding cannot upset
    // the exact byte comparison. QColor serves as a second, independent conversion from HSV.
    const QColor expected = QColor::fromHsvF(hue, PickerReal("sat"), PickerReal("val"));
    const auto byte = [](double f) { return static_cast<std::uint8_t>(std::lround(f * 255)); };
    ExpectShows({byte(expected.redF()), byte(expected.greenF()), byte(expected.blueF()), 255});
}

// Saturation grows to the right and value falls towards the bottom, so (0.25, 0.4) gives 0.25 and
// 0.6. The white and black rows also require the picker to keep its hue, and black its saturation
// of 0.5, although the bytes no longer carry them.
INSTANTIATE_TEST_SUITE_P(Points, PickerAreaTest,
                         ::testing::Values(AreaCase{"PureGreenAtTheTopRight", 1.0 / 3, 0.9, 0.1, 1.5, -0.5, 1,
                                                    1},
                                           AreaCase{"WhiteAtTheTopLeft", 0.5, 0.1, 0.1, -0.5, -0.5, 0, 1},
                                           AreaCase{"BlackAtTheBottom", 0.8, 0.5, 0.9, 0.5, 1.5, 0.5, 0},
                                           AreaCase{"AMiddlePoint", 0.6, 0.25, 0.4, 0.25, 0.4, 0.25, 0.6}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ColorSelectionTest, TheCornersOfTheAreaGiveExactColours) {
    LoadEditor();
    ASSERT_NE(OpenPanel(), nullptr);
    // The drags end well outside the element, so clamping gives exactly 0 or 1 and the bytes can
    // be compared without a tolerance.
    Drag("hueStrip", 0.5, 0.02, 0.5, -1.0);  // to the top: red
    Drag("svArea", 0.9, 0.1, 2.0, -1.0);
    ExpectShows({255, 0, 0, 255});
    Drag("svArea", 0.1, 0.1, -1.0, -1.0);
    ExpectShows({255, 255, 255, 255});
    Drag("svArea", 0.5, 0.9, 0.5, 2.0);
    ExpectShows({0, 0, 0, 255});
}

TEST_F(ColorSelectionTest, ASliderSetsItsChannelOnly) {
    LoadEditor();
    ASSERT_NE(OpenPanel(), nullptr);
    // Three different low channels, so that a slider that disturbed a neighbour, for instance on
    // the way through HSV, would show.
    selector()->setPickerColor(Color::FromColor32({10, 20, 30, 255}));
    Drag("sliderG", 0.5, 0.5, 2.0, 0.5);
    ExpectShows({10, 255, 30, 255});
    Drag("sliderA", 0.5, 0.5, -1.0, 0.5);
    ExpectShows({10, 255, 30, 0});
}

TEST_F(ColorSelectionTest, AColourSetFromCodeShowsEverywhere) {
    LoadEditor();
    ASSERT_NE(OpenPanel(), nullptr);
    // The bytes are rounded, not cut off: 0.5 * 255 = 127.5 shows as 128 and 0.25 * 255 = 63.75 as
    // 64.
    selector()->setPickerColor(Color{0.5f, 0.25f, 1.0f, 0.5f});
    ExpectShows({128, 64, 255, 128});
    // The hue is computed here from the rounded bytes, which moves it by about 0.0003 from that of
    // the floats; the tolerance has room for either.
    EXPECT_NEAR(PickerReal("hue"), QColor::fromRgb(128, 64, 255).hsvHueF(), 1e-3);
}
}  // namespace
