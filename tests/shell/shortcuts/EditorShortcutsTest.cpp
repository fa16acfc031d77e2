/*
 * Sends keys to the editor's shortcuts and checks the result on the skin's pixels, the Config
 * flags and the buttons on screen. Most tests load the 3D editor and hand a KeyEvent straight to
 * EditorShortcuts::HandleKey, whose result tells whether the key was used. The tests with real key
 * presses go the longer way, from the Qt window through WindowInput to the handler held by
 * InputFeed. That handler is shared by the whole process, so the fixture clears it before and
 * after each test. PressAndWait lets time pass after a key, so the next one does not count as a
 * fast click.
 */
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <string>
#include <vector>

#include "../editor/EditorSceneFixture.h"
#include "platform/input/InputFeed.h"
#include "platform/render/WindowInput.h"
#include "platform/ui/UIPackage.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/ColorSelectorLogic.h"
#include "shell/EditorShortcuts.h"
#include "views3d/MainModuleLogic.h"

namespace {
// `repeat` keeps its default; a test for a held key sets it on the result.
KeyEvent Key(KeyCode code, bool ctrl = false, bool shift = false) {
    KeyEvent e;
    e.key = code;
    e.ctrl = ctrl;
    e.shift = shift;
    return e;
}

// The 3D editor as the app runs it, keys handed to the shortcuts as the window would.
class EditorShortcutsTest : public EditorSceneFixture {
protected:
    // Starts without a handler, so a key sent to the window reaches the shortcuts only in a test
    // that installs them.
    void SetUp() override {
        EditorSceneFixture::SetUp();
        InputFeed::SetKeyHandler(nullptr);
    }
    void TearDown() override {
        // Cleared before the scene goes, so no late key is handed to a screen that is being taken
        // down.
        InputFeed::SetKeyHandler(nullptr);
        EditorSceneFixture::TearDown();
    }

    // Loads the editor scene with the 3D editor open on a plain skin.
    void Load3DEditor() {
        // Both values are set before the load, because the scene decides from them which screen to
        // open and on which skin.
        Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
        Config::CURRENT_3D_SKIN = SolidSkin(64, Color32{200, 150, 100, 255});
        LoadEditor();
        // A failed ASSERT in a helper leaves just the helper; the test that called it goes on.
        ASSERT_EQ(TopName(), Config::THREE_D_ACTIVITY);
    }

    // Presses a key now; no time passes.
    static bool Press(const KeyEvent& key) { return EditorShortcuts::HandleKey(key); }
    // Presses a key and lets a frame run past the fast-click time.
    bool PressAndWait(const KeyEvent& key) {
        // The result is taken before the frame, so it tells what the key itself did. The 0.35 s
        // that follow keep the next key clear of the fast-click guard.
        const bool used = Press(key);
        Frame(0.35);
        return used;
    }

    static Color32 PixelAt(int x, int y) { return view()->GetTexture2D()->GetPixel32(x, y); }
    // One undo step on the head's front, at texture column x, and the frame after it (undo and
    // redo show whether they have a step each frame).
    void PaintStep(int x, const Color& color) {
        // Each call saves a step of its own, so two calls need two undos even when they paint the
        // same pixel.
        view()->skinTools->SetColor("Head", {x, 50}, color, false, SkinToolsOptions{});
        view()->skinTools->saveOperationToStack();
        Frame();
    }
};

TEST_F(EditorShortcutsTest, CtrlZUndoesExactlyOneStepAndBothRedoChordsRedoIt) {
    Load3DEditor();
    // Read at column 11, where the second step will paint, because that is the step the first undo
    // has to take back.
    const Color32 before = PixelAt(11, 50);
    PaintStep(10, Color{0, 0, 1, 1});
    PaintStep(11, Color{0, 1, 0, 1});
    const Color32 first = PixelAt(10, 50);
    const Color32 second = PixelAt(11, 50);
    ASSERT_NE(second, before);

    EXPECT_TRUE(PressAndWait(Key(KeyCode::Z, true)));
    EXPECT_EQ(PixelAt(11, 50), before) << "the last step is undone";
    // Column 10 belongs to the first step. Had the key undone two steps, this pixel would have
    // lost its colour as well.
    EXPECT_EQ(PixelAt(10, 50), first) << "one key, one step";

    EXPECT_TRUE(PressAndWait(Key(KeyCode::Y, true)));
    EXPECT_EQ(PixelAt(11, 50), second);

    // Undoes the step again so that the second redo chord has something to redo.
    PressAndWait(Key(KeyCode::Z, true));
    EXPECT_TRUE(PressAndWait(Key(KeyCode::Z, true, true)));
    EXPECT_EQ(PixelAt(11, 50), second) << "Ctrl+Shift+Z redoes as well";
}

TEST_F(EditorShortcutsTest, UndoKeepsTheButtonsColourPanelGuard) {
    Load3DEditor();
    PaintStep(10, Color{0, 0, 1, 1});
    const Color32 painted = PixelAt(10, 50);

    // The flag is set by hand and no panel is opened. The same key works once the flag is cleared,
    // which shows that the step was still waiting on the stack.
    Config::COLOR_PANEL_IS_SHOW = true;
    PressAndWait(Key(KeyCode::Z, true));
    EXPECT_EQ(PixelAt(10, 50), painted) << "the undo button ignores clicks while the panel is open";
    Config::COLOR_PANEL_IS_SHOW = false;
    PressAndWait(Key(KeyCode::Z, true));
    EXPECT_NE(PixelAt(10, 50), painted);
}

TEST_F(EditorShortcutsTest, SaveKeepsTheButtonsFastClickGuard) {
    Load3DEditor();
    // Puts the clicks and loading before this point out of reach of the fast-click guard, so the
    // first save counts.
    Frame(0.35);
    // The export window the save opens is taken off at once (no click of its own), so the next key
    // reaches the screen again.
    const auto takeExportOff = [] {
        control()->HideGComponent(Window(Config::EXPORT_CHARACTER_NO_MC).get());
    };
    ASSERT_TRUE(Press(Key(KeyCode::S, true)));
    EXPECT_EQ(Config::EXPORT_EDIT_SKIN, view()->GetTexture2D()) << "the save button's handler ran";
    EXPECT_EQ(TopName(), Config::EXPORT_CHARACTER_NO_MC);
    takeExportOff();

    // Set to null as a marker: if the handler ran in spite of the guard, the skin's texture would
    // be back in it.
    Config::EXPORT_EDIT_SKIN = nullptr;
    Frame(0.1);
    Press(Key(KeyCode::S, true));
    EXPECT_EQ(Config::EXPORT_EDIT_SKIN, nullptr) << "100 ms after the previous save: a fast click";
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);

    // By now 0.45 s have passed since the first save and 0.35 s since the ignored one, so the
    // press counts whichever of the two the guard measures from.
    Frame(0.35);
    Press(Key(KeyCode::S, true));
    EXPECT_EQ(Config::EXPORT_EDIT_SKIN, view()->GetTexture2D());
}

struct ToolKeyCase {
    const char* label;
    KeyCode key;
    const char* button;
    // Address of the Config flag that the tool sets, read before and after the key.
    bool* flag;
};

// The scene fixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ToolKeyTest : public EditorShortcutsTest, public ::testing::WithParamInterface<ToolKeyCase> {};

TEST_P(ToolKeyTest, SelectsExactlyThatToolOfTheRadioGroup) {
    const ToolKeyCase& p = GetParam();
    Load3DEditor();
    // Start from another tool so the key has to change the selection.
    Click(Button3D(std::string(p.button) == "btnGetColor" ? "btnFillColor" : "btnGetColor"));
    // Without this check a tool that was already on would let the test pass though the key did
    // nothing.
    ASSERT_FALSE(*p.flag);

    EXPECT_TRUE(PressAndWait(Key(p.key)));
    EXPECT_TRUE(*p.flag);
    // Goes through the whole group, so a key that turns on its own tool but leaves the old one
    // selected fails here.
    for (const char* tool : {"btnDraw", "btnMosaicDraw", "btnClearColor", "btnFillColor", "btnGetColor"})
        EXPECT_EQ(Button3D(tool)->selected(), std::string(tool) == p.button) << tool;
}

// The label becomes the end of the test's name, so it may hold only letters, digits and
// underscores and must be unique within the list.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolKeyTest,
    ::testing::Values(ToolKeyCase{"B", KeyCode::B, "btnDraw", &Config::MODULE_DRAW},
                      ToolKeyCase{"M", KeyCode::M, "btnMosaicDraw", &Config::MODULE_MOSAIC_DRAW},
                      ToolKeyCase{"E", KeyCode::E, "btnClearColor", &Config::MODULE_CLEAR_COLOR},
                      ToolKeyCase{"F", KeyCode::F, "btnFillColor", &Config::MODULE_FILL_COLOR},
                      ToolKeyCase{"I", KeyCode::I, "btnGetColor", &Config::MODULE_GET_COLOR}),
    [](const auto& info) { return std::string(info.param.label); });

struct SizeKeyCase {
    const char* label;
    const char* tool;
    KeyCode key;
    // Each tool has a size of its own; this points to the one the key should change.
    int* size;
    // Keys 1, 2 and 3 stand for the sizes 1, 4 and 9, whichever tool is selected.
    int expected;
};

class SizeKeyTest : public EditorShortcutsTest, public ::testing::WithParamInterface<SizeKeyCase> {};

TEST_P(SizeKeyTest, SetsTheSizeOfTheSelectedTool) {
    const SizeKeyCase& p = GetParam();
    Load3DEditor();
    // The tool selected (a press on the selected one would only close its size bar, which the
    // size keys do not need either).
    if (!Button3D(p.tool)->selected()) Click(Button3D(p.tool));
    // Another size first, so every key has to move it.
    PressAndWait(Key(p.key == KeyCode::Alpha2 ? KeyCode::Alpha3 : KeyCode::Alpha2));
    // Brush2, for example, first gets 9 from key 3 and then has to come to 4 through key 2; Brush1
    // goes through 4 to 1.
    ASSERT_NE(*p.size, p.expected);

    EXPECT_TRUE(PressAndWait(Key(p.key)));
    EXPECT_EQ(*p.size, p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeKeyTest,
    ::testing::Values(SizeKeyCase{"Brush1", "btnDraw", KeyCode::Alpha1, &Config::PAINT_SIZE, 1},
                      SizeKeyCase{"Brush2", "btnDraw", KeyCode::Alpha2, &Config::PAINT_SIZE, 4},
                      SizeKeyCase{"Brush3", "btnDraw", KeyCode::Alpha3, &Config::PAINT_SIZE, 9},
                      SizeKeyCase{"Mosaic1", "btnMosaicDraw", KeyCode::Alpha1, &Config::PAINT_MOSAIC_SIZE, 1},
                      SizeKeyCase{"Mosaic3", "btnMosaicDraw", KeyCode::Alpha3, &Config::PAINT_MOSAIC_SIZE, 9},
                      SizeKeyCase{"Eraser2", "btnClearColor", KeyCode::Alpha2, &Config::CLEAR_SIZE, 4},
                      SizeKeyCase{"Eraser3", "btnClearColor", KeyCode::Alpha3, &Config::CLEAR_SIZE, 9}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(EditorShortcutsTest, ASizeKeyLeavesTheOtherBarsAndDoesNothingForTheFill) {
    Load3DEditor();
    // No tool is clicked first: the editor opens with the brush selected, so key 3 sets the
    // brush's size.
    PressAndWait(Key(KeyCode::Alpha3));
    EXPECT_EQ(Config::PAINT_SIZE, 9);
    EXPECT_EQ(Config::CLEAR_SIZE, 1) << "the eraser's bar keeps its size";

    Click(Button3D("btnFillColor"));
    // The result has to be false, and the brush keeps its 9 although it was the last tool with a
    // size bar.
    EXPECT_FALSE(PressAndWait(Key(KeyCode::Alpha1))) << "the fill has no size bar";
    EXPECT_EQ(Config::PAINT_SIZE, 9);
}

TEST_F(EditorShortcutsTest, LSwitchesTheLayerBackAndForth) {
    Load3DEditor();
    // The first layer is read instead of assumed, so the test holds for either one.
    const bool start = Config::IS_DRAW_SKIN_3D;
    EXPECT_TRUE(PressAndWait(Key(KeyCode::L)));
    EXPECT_EQ(Config::IS_DRAW_SKIN_3D, !start);
    // The button is selected when the flag is off. If the flag starts true, one press makes it
    // false and the button selected, which equals `start`.
    EXPECT_EQ(Button3D("btnSkinOrCloth")->selected(), start);
    PressAndWait(Key(KeyCode::L));
    EXPECT_EQ(Config::IS_DRAW_SKIN_3D, start);
}

TEST_F(EditorShortcutsTest, AHeldKeyRepeatsUndoButNotATool) {
    Load3DEditor();
    // Both steps paint the same pixel, blue and then green. The first undo brings back blue and
    // the repeated one the plain skin, so the old colour at the end proves that two steps were
    // undone.
    const Color32 before = PixelAt(10, 50);
    PaintStep(10, Color{0, 0, 1, 1});
    PaintStep(10, Color{0, 1, 0, 1});
    KeyEvent undo = Key(KeyCode::Z, true);
    PressAndWait(undo);
    undo.repeat = true;
    EXPECT_TRUE(PressAndWait(undo));
    EXPECT_EQ(PixelAt(10, 50), before);

    // The same repeat mark on a tool key must be refused and leave the eraser off, because holding
    // a tool key has nothing to repeat.
    KeyEvent eraser = Key(KeyCode::E);
    eraser.repeat = true;
    EXPECT_FALSE(PressAndWait(eraser));
    EXPECT_FALSE(Config::MODULE_CLEAR_COLOR);
}

TEST_F(EditorShortcutsTest, ADialogOnTopTakesNoShortcutButEscapeClosesIt) {
    Load3DEditor();
    Click(Button3D("btnSetting"));
    ASSERT_EQ(TopName(), Config::SETTING);

    EXPECT_FALSE(PressAndWait(Key(KeyCode::E)));
    EXPECT_FALSE(Config::MODULE_CLEAR_COLOR) << "the editor under the dialog keeps its tool";

    EXPECT_TRUE(PressAndWait(Key(KeyCode::Escape)));
    // Half a second, enough for the dialog to play its closing and leave the root, after which the
    // editor is the top window again.
    Frames(5, 0.1);
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY) << "Escape clicked the dialog's close cross";

    // The same key that was refused under the dialog now works, so the refusal came from the
    // dialog and not from the key.
    EXPECT_TRUE(PressAndWait(Key(KeyCode::E)));
    EXPECT_TRUE(Config::MODULE_CLEAR_COLOR);
    UIController* eraserBar = Window(Config::THREE_D_ACTIVITY)->GetController("c6");
    ASSERT_EQ(eraserBar->selectedIndex(), 1) << "the eraser's size bar opened";
    EXPECT_TRUE(PressAndWait(Key(KeyCode::Escape))) << "on an editor screen Escape closes the size bar";
    EXPECT_EQ(eraserBar->selectedIndex(), 0);
    EXPECT_TRUE(Config::MODULE_CLEAR_COLOR) << "the tool stays selected";
    // The third Escape finds neither a dialog nor an open bar; it is reported as unused and must
    // not close the editor itself.
    EXPECT_FALSE(PressAndWait(Key(KeyCode::Escape))) << "with no size bar open there is nothing to close";
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
}

TEST_F(EditorShortcutsTest, TheColourPanelTakesNoShortcutAndEscapeClosesIt) {
    Load3DEditor();
    Click(Button3D("colorDisk"));
    // The panel is checked in its own layer of the root, so it does not show up as the top window;
    // the shortcuts have to notice it separately.
    Settle();
    ASSERT_NE(UIRoot::inst().layerContent(UILayer::ColorSelector), nullptr);
    ASSERT_TRUE(Config::COLOR_PANEL_IS_SHOW);

    EXPECT_FALSE(PressAndWait(Key(KeyCode::M)));
    EXPECT_FALSE(Config::MODULE_MOSAIC_DRAW);

    EXPECT_TRUE(PressAndWait(Key(KeyCode::Escape)));
    // Gives the panel time to close before its flag and its object are checked.
    Frames(5, 0.1);
    EXPECT_FALSE(Config::COLOR_PANEL_IS_SHOW);
    EXPECT_FALSE(control()->colorPanel->activeSelf());
    EXPECT_TRUE(PressAndWait(Key(KeyCode::M)));
    EXPECT_TRUE(Config::MODULE_MOSAIC_DRAW);
}

TEST_F(EditorShortcutsTest, TheBodyPartEditorTakesTheSameKeys) {
    Load3DEditor();
    Config::CURRENT_3D_PART_SKIN = SolidSkin(64, Color32{200, 150, 100, 255});
    // The 3D editor's window is taken off first, so the body part window becomes the top one and
    // the keys go to it.
    control()->HideAll();
    ASSERT_NE(ThreeDPartsActivityLogic::Open(*control()), nullptr);
    Frames(2);
    Frame(0.3);
    Settle();
    ASSERT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY);
    UIButton* eraser = Button(Config::THREE_D_PART_ACTIVITY, "btnClearColor");
    ASSERT_NE(eraser, nullptr);
    // The eraser has to start unselected, or the E key would prove nothing.
    ASSERT_FALSE(eraser->selected());

    EXPECT_TRUE(PressAndWait(Key(KeyCode::E)));
    EXPECT_TRUE(eraser->selected());
    EXPECT_TRUE(PressAndWait(Key(KeyCode::Alpha3)));
    // Key 3 stands for size 9. The check reads the button of the part window, so it shows that the
    // key reached this screen and not the one hidden before.
    EXPECT_TRUE(Button(Config::THREE_D_PART_ACTIVITY, "btnClearSize9")->selected());
}

TEST_F(EditorShortcutsTest, TheFlatEditorsMainPanelTakesTheKeysWhenNoWindowIsShown) {
    // No scene is loaded in this test, so the package may not be there yet.
    if (!UIPackage::HasPackage(Config::UI_PACKAGE))
        UIPackage::AddPackage(std::string("FGUI/") + Config::UI_PACKAGE);
    auto panel = UIPackage::CreateObject(Config::UI_PACKAGE, EditorShortcuts::kFlatScreen);
    ASSERT_NE(panel, nullptr);
    panel->MakeFullScreen();
    // The panel goes into a layer of the root and not among the windows, so the shortcuts find it
    // although no window is shown.
    UIRoot::inst().SetLayerContent(UILayer::MainPanel, panel);
    Settle();
    UIButton* mosaic = panel->GetButton("btnMosaicDraw");
    ASSERT_NE(mosaic, nullptr);

    EXPECT_TRUE(Press(Key(KeyCode::M)));
    EXPECT_TRUE(mosaic->selected());
    EXPECT_FALSE(panel->GetButton("btnDraw")->selected()) << "one tool of the radio group";

    // A hidden panel is no screen.
    panel->SetVisible(false);
    // The panel is still the content of its layer here, just not visible. The key has to be
    // refused and the mosaic tool stays selected.
    EXPECT_FALSE(Press(Key(KeyCode::B)));
    EXPECT_TRUE(mosaic->selected());
}

// The fixture's SetUp does not open a screen by itself, so the three keys, an undo, a tool and
// Escape, find nothing to act on and each reports false.
TEST_F(EditorShortcutsTest, WithoutAnyScreenAKeyDoesNothing) {
    // No scene: no window and no main panel on the UI root.
    EXPECT_FALSE(Press(Key(KeyCode::Z, true)));
    EXPECT_FALSE(Press(Key(KeyCode::B)));
    EXPECT_FALSE(Press(Key(KeyCode::Escape)));
}

// --- Real key presses through the Qt window ---

TEST_F(EditorShortcutsTest, ARealCtrlZOnTheWindowReachesTheUndoButton) {
    Load3DEditor();
    new WindowInput(window.get());  // owned by the window
    // Puts the shortcuts in as the key handler, which SetUp had cleared; without this the window's
    // keys would go nowhere. TearDown takes them out again.
    EditorShortcuts::Install();
    const Color32 before = PixelAt(10, 50);
    PaintStep(10, Color{0, 0, 1, 1});

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // Checked without running a frame: the key is delivered and the undo done before keyClick
    // returns.
    EXPECT_EQ(PixelAt(10, 50), before);
    // Waits out the fast-click time before the next key clicks another button.
    Frame(0.35);
    QTest::keyClick(window.get(), Qt::Key_E);
    EXPECT_TRUE(Config::MODULE_CLEAR_COLOR);
    EXPECT_TRUE(Button3D("btnClearColor")->selected());
}

TEST_F(EditorShortcutsTest, TheWindowHandsOnKeysWithTheirModifiersButNotWhileATextFieldHasFocus) {
    new WindowInput(window.get());
    std::vector<KeyEvent> seen;
    // Records each event in place of the shortcuts and reports it as used, so this test needs no
    // editor.
    InputFeed::SetKeyHandler([&seen](const KeyEvent& e) {
        seen.push_back(e);
        return true;
    });

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window.get(), Qt::Key_3);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_F6);  // no key of ours
    // Four keys were clicked but three events arrive: F6 has no KeyCode of its own and is dropped
    // before the handler.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].key, KeyCode::Z);
    EXPECT_TRUE(seen[0].ctrl);
    EXPECT_TRUE(seen[0].shift);
    EXPECT_FALSE(seen[0].alt);
    EXPECT_EQ(seen[1].key, KeyCode::Alpha3);
    // The event carries the typed text as well as the key code.
    EXPECT_EQ(seen[1].text, "3");
    EXPECT_FALSE(seen[1].ctrl);
    EXPECT_EQ(seen[2].key, KeyCode::Escape);

    // A text field with the focus types the letter instead.
    QQmlComponent component(&engine());
    component.setData("import QtQuick\nTextInput { width: 200; height: 40; focus: true }", QUrl());
    auto* field = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(field, nullptr) << component.errorString().toStdString();
    // An item can take the focus only once it belongs to a window, so it is placed in the window
    // before the focus is asked for.
    field->setParentItem(window->contentItem());
    field->forceActiveFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->activeFocusItem(), field);
    QTest::keyClick(window.get(), Qt::Key_B);
    // The count is unchanged, so the handler did not see the key, and the letter went into the
    // field, in lower case because no Shift was held.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(field->property("text").toString().toStdString(), "b");
    // The object made by create() belongs to the caller, and a parent item does not take it over,
    // so it is deleted here while the window still exists.
    delete field;
}
}  // namespace

namespace {
struct QtKeyCase {
    int qtKey;
    KeyCode key;
};

// Checks just the key table, so it needs no window and no scene.
class QtKeyTest : public ::testing::TestWithParam<QtKeyCase> {};

TEST_P(QtKeyTest, MapsToOurKey) {
    EXPECT_EQ(WindowInput::KeyFor(GetParam().qtKey), GetParam().key);
}

// Covers the ends of the digits, letters from the alphabet's start, middle and end, and the named
// keys. Enter and Return both give KeyCode::Return. F6, the exclamation mark and Ctrl by itself
// give None, so the character typed with a shifted digit is not taken for the digit.
INSTANTIATE_TEST_SUITE_P(
    Keys, QtKeyTest,
    ::testing::Values(QtKeyCase{Qt::Key_A, KeyCode::A}, QtKeyCase{Qt::Key_L, KeyCode::L},
                      QtKeyCase{Qt::Key_Z, KeyCode::Z}, QtKeyCase{Qt::Key_0, KeyCode::Alpha0},
                      QtKeyCase{Qt::Key_1, KeyCode::Alpha1}, QtKeyCase{Qt::Key_9, KeyCode::Alpha9},
                      QtKeyCase{Qt::Key_Escape, KeyCode::Escape}, QtKeyCase{Qt::Key_Enter, KeyCode::Return},
                      QtKeyCase{Qt::Key_Return, KeyCode::Return}, QtKeyCase{Qt::Key_Delete, KeyCode::Delete},
                      QtKeyCase{Qt::Key_Up, KeyCode::Up}, QtKeyCase{Qt::Key_Right, KeyCode::Right},
                      QtKeyCase{Qt::Key_F5, KeyCode::F5}, QtKeyCase{Qt::Key_F6, KeyCode::None},
                      QtKeyCase{Qt::Key_Exclam, KeyCode::None}, QtKeyCase{Qt::Key_Control, KeyCode::None}));
}  // namespace
