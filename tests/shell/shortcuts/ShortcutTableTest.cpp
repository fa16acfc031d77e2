/*
 * Checks the static lookups of EditorShortcuts: a key event to a command, whether a command
 * repeats while held, and a screen, command and selected tool to the name of a button. Two
 * parameterised suites walk tables of cases, and two plain tests cover repeating and the windows
 * that are no editor. The command links the two tables: Ctrl+Z gives Command::Undo in the first,
 * and Command::Undo gives "btnBack" in the second. The lookups take plain values, so no scene or
 * window is built here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/EditorShortcuts.h"
#include "common/Config.h"

namespace {
using Command = EditorShortcuts::Command;

// The modifiers come in the order ctrl, shift, alt and default to off. To set a later one, spell
// out those before it: Alt+B is Key(KeyCode::B, false, false, true).
KeyEvent Key(KeyCode code, bool ctrl = false, bool shift = false, bool alt = false) {
    KeyEvent e;
    e.key = code;
    e.ctrl = ctrl;
    e.shift = shift;
    e.alt = alt;
    return e;
}

// The label becomes the last part of the test's name, so it must be unique in the table and keep
// to letters and digits, which is why the digit keys are written as words.
struct ChordCase {
    const char* label;
    KeyEvent key;
    Command command;
};

class ChordTest : public ::testing::TestWithParam<ChordCase> {};

// Modifiers have to match exactly, not just include the needed ones: Ctrl+Shift+Z is Redo, but
// Ctrl+Shift+Y is None although Ctrl+Y is Redo.
TEST_P(ChordTest, MapsToItsCommand) {
    EXPECT_EQ(EditorShortcuts::CommandFor(GetParam().key), GetParam().command);
}

// The lambda at the end names the tests by label, giving Keys/ChordTest.MapsToItsCommand/CtrlZ;
// without it they would be numbered by position.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChordTest,
    ::testing::Values(ChordCase{"CtrlZ", Key(KeyCode::Z, true), Command::Undo},
                      ChordCase{"CtrlY", Key(KeyCode::Y, true), Command::Redo},
                      ChordCase{"CtrlShiftZ", Key(KeyCode::Z, true, true), Command::Redo},
                      ChordCase{"CtrlS", Key(KeyCode::S, true), Command::Save},
                      ChordCase{"B", Key(KeyCode::B), Command::Brush},
                      ChordCase{"M", Key(KeyCode::M), Command::Mosaic},
                      ChordCase{"E", Key(KeyCode::E), Command::Eraser},
                      ChordCase{"F", Key(KeyCode::F), Command::Fill},
                      ChordCase{"I", Key(KeyCode::I), Command::Picker},
                      ChordCase{"L", Key(KeyCode::L), Command::LayerSwitch},
                      ChordCase{"One", Key(KeyCode::Alpha1), Command::Size1},
                      ChordCase{"Two", Key(KeyCode::Alpha2), Command::Size2},
                      ChordCase{"Three", Key(KeyCode::Alpha3), Command::Size3},
                      ChordCase{"Escape", Key(KeyCode::Escape), Command::Close},
                      // Chords that are not shortcuts, though their key is part of one.
                      ChordCase{"PlainZ", Key(KeyCode::Z), Command::None},
                      ChordCase{"PlainS", Key(KeyCode::S), Command::None},
                      ChordCase{"CtrlB", Key(KeyCode::B, true), Command::None},
                      ChordCase{"ShiftB", Key(KeyCode::B, false, true), Command::None},
                      ChordCase{"AltB", Key(KeyCode::B, false, false, true), Command::None},
                      ChordCase{"CtrlAltZ", Key(KeyCode::Z, true, false, true), Command::None},
                      ChordCase{"CtrlShiftY", Key(KeyCode::Y, true, true), Command::None},
                      ChordCase{"Four", Key(KeyCode::Alpha4), Command::None},
                      ChordCase{"NoKey", Key(KeyCode::None), Command::None}),
    [](const auto& info) { return std::string(info.param.label); });

// Repeating is asked of the command and not of the chord, so Ctrl+Y and Ctrl+Shift+Z share one
// answer. The second list is a sample: Mosaic, Fill or Size2, for example, are not asked.
TEST(ShortcutRepeatTest, OnlyUndoAndRedoRepeatWhileHeld) {
    for (Command c : {Command::Undo, Command::Redo}) EXPECT_TRUE(EditorShortcuts::Repeats(c));
    for (Command c : {Command::Brush, Command::Size1, Command::LayerSwitch, Command::Save, Command::Close})
        EXPECT_FALSE(EditorShortcuts::Repeats(c));
}

// These screens share one control table. A screen added here is run against each row of
// ControlTableTest.
const std::vector<std::string> kEditorScreens = {Config::THREE_D_ACTIVITY, Config::THREE_D_PART_ACTIVITY,
                                                 EditorShortcuts::kFlatScreen};

// The selected tool is given by the name of its button and decides which size bar a size command
// reaches. These rows have no label, so a row put in the middle renumbers the tests after it.
struct ControlCase {
    Command command;
    const char* selectedTool;
    const char* control;  // "" = none
};

class ControlTableTest : public ::testing::TestWithParam<ControlCase> {};

// The expectations do not stop the loop, so one run reports each screen that differs, by name.
TEST_P(ControlTableTest, EveryEditorScreenClicksTheSameButton) {
    const ControlCase& p = GetParam();
    for (const std::string& screen : kEditorScreens) {
        EXPECT_TRUE(EditorShortcuts::IsEditorScreen(screen)) << screen;
        EXPECT_EQ(EditorShortcuts::ControlFor(screen, p.command, p.selectedTool), p.control) << screen;
    }
}

// The number in a size button's name is not that of the command: Size1, Size2 and Size3 end in 1,
// 4 and 9, so Size2 with "btnMosaicDraw" selected gives "btnMosaicPaintSize4".
INSTANTIATE_TEST_SUITE_P(
    Commands, ControlTableTest,
    ::testing::Values(ControlCase{Command::Undo, "btnDraw", "btnBack"},
                      ControlCase{Command::Redo, "btnDraw", "btnNext"},
                      ControlCase{Command::Brush, "btnClearColor", "btnDraw"},
                      ControlCase{Command::Mosaic, "btnDraw", "btnMosaicDraw"},
                      ControlCase{Command::Eraser, "btnDraw", "btnClearColor"},
                      ControlCase{Command::Fill, "btnDraw", "btnFillColor"},
                      ControlCase{Command::Picker, "btnDraw", "btnGetColor"},
                      ControlCase{Command::LayerSwitch, "btnDraw", "btnSkinOrCloth"},
                      ControlCase{Command::Save, "btnDraw", "btnSaveSkin"},
                      // Sizes go to the bar of the selected drawing tool.
                      ControlCase{Command::Size1, "btnDraw", "btnPaintSize1"},
                      ControlCase{Command::Size2, "btnDraw", "btnPaintSize4"},
                      ControlCase{Command::Size3, "btnDraw", "btnPaintSize9"},
                      ControlCase{Command::Size1, "btnMosaicDraw", "btnMosaicPaintSize1"},
                      ControlCase{Command::Size2, "btnMosaicDraw", "btnMosaicPaintSize4"},
                      ControlCase{Command::Size3, "btnMosaicDraw", "btnMosaicPaintSize9"},
                      ControlCase{Command::Size1, "btnClearColor", "btnClearSize1"},
                      ControlCase{Command::Size2, "btnClearColor", "btnClearSize4"},
                      ControlCase{Command::Size3, "btnClearColor", "btnClearSize9"},
                      // The fill and the picker have no size bar; Escape is no button of an editor.
                      ControlCase{Command::Size2, "btnFillColor", ""},
                      ControlCase{Command::Size3, "btnGetColor", ""}, ControlCase{Command::Size1, "", ""},
                      ControlCase{Command::Close, "btnDraw", ""}, ControlCase{Command::None, "btnDraw", ""}));

// On an editor screen these two calls give "btnBack" and "btnPaintSize1", so the empty answers
// here come from the screen name alone.
TEST(ScreenTableTest, OtherWindowsAreNoEditorScreens) {
    for (const char* screen : {Config::SETTING, Config::MENU, Config::MODULE_PARTS, Config::LOADING, ""}) {
        EXPECT_FALSE(EditorShortcuts::IsEditorScreen(screen)) << screen;
        EXPECT_EQ(EditorShortcuts::ControlFor(screen, Command::Undo, "btnDraw"), "") << screen;
        EXPECT_EQ(EditorShortcuts::ControlFor(screen, Command::Size1, "btnDraw"), "") << screen;
    }
}
}  // namespace
