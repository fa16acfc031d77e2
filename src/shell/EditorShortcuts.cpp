/*
 * Turns a key event into a click on a button of whatever window or panel is showing. HandleKey
 * offers the key to the My Skins list first, then looks up its command in the chord table. Close
 * and Refresh take their own paths; the other commands pass through EditorScreen, SelectedTool and
 * ControlFor to a button name. The tables hold names only and buttons are looked up afresh for
 * each key, so no UI pointer outlives the call. Nothing arrives here until Install has handed
 * HandleKey to InputFeed.
 */
#include "shell/EditorShortcuts.h"

#include "common/Config.h"
#include "library/MySkinsLogic.h"
#include "platform/input/InputFeed.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"

namespace {
using Command = EditorShortcuts::Command;

struct Chord {
    KeyCode key;
    bool ctrl;
    bool shift;
    Command command;
};
// Both modifiers must match exactly: Ctrl+Shift+Z skips the Undo row and reaches Redo, and Shift+B
// matches nothing. The first matching row wins, so a chord listed twice would only ever give its
// first command.
constexpr Chord kChords[] = {
    {KeyCode::Z, true, false, Command::Undo},        {KeyCode::Y, true, false, Command::Redo},
    {KeyCode::Z, true, true, Command::Redo},         {KeyCode::S, true, false, Command::Save},
    {KeyCode::B, false, false, Command::Brush},      {KeyCode::M, false, false, Command::Mosaic},
    {KeyCode::E, false, false, Command::Eraser},     {KeyCode::F, false, false, Command::Fill},
    {KeyCode::I, false, false, Command::Picker},     {KeyCode::L, false, false, Command::LayerSwitch},
    {KeyCode::Alpha1, false, false, Command::Size1}, {KeyCode::Alpha2, false, false, Command::Size2},
    {KeyCode::Alpha3, false, false, Command::Size3}, {KeyCode::Escape, false, false, Command::Close},
    {KeyCode::R, true, false, Command::Refresh},     {KeyCode::F5, false, false, Command::Refresh},
};

// The buttons every editor screen shares (top bar, tool column, view column).
struct CommandControl {
    Command command;
    const char* control;
};
// The size commands have no row because their button depends on the selected tool. Close and
// Refresh have none because HandleKey deals with them before it asks ControlFor.
constexpr CommandControl kControls[] = {
    {Command::Undo, "btnBack"},         {Command::Redo, "btnNext"},
    {Command::Brush, "btnDraw"},        {Command::Mosaic, "btnMosaicDraw"},
    {Command::Eraser, "btnClearColor"}, {Command::Fill, "btnFillColor"},
    {Command::Picker, "btnGetColor"},   {Command::LayerSwitch, "btnSkinOrCloth"},
    {Command::Save, "btnSaveSkin"},
};

// The drawing tools with a size bar: the tool button and its sizes 1, 4 and 9.
struct ToolSizes {
    const char* tool;
    const char* sizes[3];
};
// The order inside each sizes array must follow sizeIndex. The first entry also tells CloseSizeBar
// whether the bar is open.
constexpr ToolSizes kToolSizes[] = {
    {"btnDraw", {"btnPaintSize1", "btnPaintSize4", "btnPaintSize9"}},
    {"btnMosaicDraw", {"btnMosaicPaintSize1", "btnMosaicPaintSize4", "btnMosaicPaintSize9"}},
    {"btnClearColor", {"btnClearSize1", "btnClearSize4", "btnClearSize9"}},
};
// Every tool of the radio group, for finding the selected one.
constexpr const char* kTools[] = {"btnDraw", "btnMosaicDraw", "btnClearColor", "btnFillColor", "btnGetColor"};

// The close crosses of the dialog windows (the cards' default, the menu's, the preview's, the
// library's windows', the user manual's and the video guides').
constexpr const char* kCloseControls[] = {"btnClose",    "closeMenu", "close",       "closeNew",
                                          "closeExport", "closeTips", "closeMySkin", "closeManual"};

// The keys of the My Skins list.
struct ListKeyRow {
    KeyCode key;
    MySkinsLogic::ListKey listKey;
};
constexpr ListKeyRow kListKeys[] = {
    {KeyCode::Return, MySkinsLogic::ListKey::Open}, {KeyCode::Delete, MySkinsLogic::ListKey::Delete},
    {KeyCode::Up, MySkinsLogic::ListKey::Up},       {KeyCode::Down, MySkinsLogic::ListKey::Down},
    {KeyCode::Left, MySkinsLogic::ListKey::Left},   {KeyCode::Right, MySkinsLogic::ListKey::Right},
};

// A key of the My Skins list while My Skins is the top window; false for any other.
bool handleListKey(const KeyEvent& key) {
    // Shift is not looked at, so Shift+Delete counts as Delete. Held keys are passed on as well,
    // because this runs before the repeat check in HandleKey.
    UIComponent* top = UIRoot::inst().topWindow();
    if (!top || top->name() != Config::MY_SKINS || key.ctrl || key.alt) return false;
    auto* list = top->gameObject()->GetComponent<MySkinsLogic>();
    if (!list) return false;
    for (const ListKeyRow& row : kListKeys)
        if (row.key == key.key) return list->onListKey(row.listKey);
    return false;
}

// Index into ToolSizes::sizes; -1 marks a command that is not a size, so callers must test for
// that before indexing.
int sizeIndex(Command command) {
    switch (command) {
        case Command::Size1:
            return 0;
        case Command::Size2:
            return 1;
        case Command::Size3:
            return 2;
        default:
            return -1;
    }
}

bool shown(const UIComponent* component) {
    return component && component->visible();
}
}  // namespace

Command EditorShortcuts::CommandFor(const KeyEvent& key) {
    if (key.alt) return Command::None;
    for (const Chord& c : kChords) {
        if (c.key == key.key && c.ctrl == key.ctrl && c.shift == key.shift) return c.command;
    }
    return Command::None;
}

bool EditorShortcuts::Repeats(Command command) {
    // Repeating a toggle such as LayerSwitch would flip it back and forth for as long as the key
    // is held.
    return command == Command::Undo || command == Command::Redo;
}

bool EditorShortcuts::IsEditorScreen(std::string_view screen) {
    return screen == Config::THREE_D_ACTIVITY || screen == Config::THREE_D_PART_ACTIVITY ||
           screen == kFlatScreen;
}

std::string EditorShortcuts::ControlFor(std::string_view screen, Command command,
                                        std::string_view selectedTool) {
    if (!IsEditorScreen(screen)) return {};
    // With "btnMosaicDraw" selected, Size2 gives index 1 and so "btnMosaicPaintSize4"; with
    // "btnFillColor" no row matches and the result is empty.
    if (const int size = sizeIndex(command); size >= 0) {
        for (const ToolSizes& t : kToolSizes) {
            if (t.tool == selectedTool) return t.sizes[size];
        }
        return {};
    }
    for (const CommandControl& c : kControls) {
        if (c.command == command) return c.control;
    }
    return {};
}

bool EditorShortcuts::Click(UIButton* button) {
    // A hidden button cannot be clicked; a disabled one ignores the click itself.
    if (!button || !button->visible() || !button->enabled()) return false;
    button->FireClick();
    return true;
}

std::string EditorShortcuts::SelectedTool(UIComponent& screen) {
    for (const char* tool : kTools) {
        const UIButton* button = screen.GetButton(tool);
        if (button && button->selected()) return tool;
    }
    // An empty name matches no row of kToolSizes, so without a selected tool the size keys and
    // CloseSizeBar do nothing.
    return {};
}

UIComponent* EditorShortcuts::EditorScreen() {
    UIRoot& root = UIRoot::inst();
    // The colour selector is a dialog over the screen.
    if (shown(root.layerContent(UILayer::ColorSelector))) return nullptr;
    // A top window that is no editor ends the search here, so keys never reach the panel behind
    // it.
    if (UIComponent* top = root.topWindow()) return IsEditorScreen(top->name()) ? top : nullptr;
    UIComponent* panel = root.layerContent(UILayer::MainPanel);
    return shown(panel) ? panel : nullptr;
}

bool EditorShortcuts::CloseTopDialog() {
    UIRoot& root = UIRoot::inst();
    UIComponent* dialog = root.layerContent(UILayer::ColorSelector);
    // An open colour selector takes precedence over the top window.
    if (!shown(dialog)) dialog = root.topWindow();
    // Editor screens are refused so that Escape goes on to CloseSizeBar.
    if (!dialog || IsEditorScreen(dialog->name())) return false;
    for (const char* name : kCloseControls) {
        // Click returns false for a missing, hidden or disabled button, so the loop moves on until
        // one cross can really be clicked.
        if (Click(dialog->GetButton(name))) return true;
    }
    return false;
}

bool EditorShortcuts::CloseSizeBar(UIComponent& screen) {
    const std::string tool = SelectedTool(screen);
    for (const ToolSizes& t : kToolSizes) {
        if (t.tool != tool) continue;
        // The bar is open while its buttons show; a second press on the tool closes it.
        const UIButton* size = screen.GetButton(t.sizes[0]);
        return size && size->visible() && Click(screen.GetButton(t.tool));
    }
    return false;
}

bool EditorShortcuts::HandleKey(const KeyEvent& key) {
    if (handleListKey(key)) return true;
    const Command command = CommandFor(key);
    if (command == Command::None) return false;
    if (key.repeat && !Repeats(command)) return false;
    if (command == Command::Close) {
        // Dialogs come first: one Escape closes either a dialog or a size bar, not both.
        if (CloseTopDialog()) return true;
        UIComponent* screen = EditorScreen();
        return screen && CloseSizeBar(*screen);
    }
    if (command == Command::Refresh) return RefreshMarket();

    UIComponent* screen = EditorScreen();
    if (!screen) return false;
    // ControlFor accepts only editor screen names, so the main panel is passed as kFlatScreen
    // whatever its own name is.
    const std::string name = screen == UIRoot::inst().topWindow() ? screen->name() : kFlatScreen;
    const std::string control = ControlFor(name, command, SelectedTool(*screen));
    if (control.empty()) return false;
    UIButton* button = screen->GetButton(control);
    // A size key sets the size of the selected tool whether its size bar is open or closed.
    if (sizeIndex(command) >= 0 && button && button->enabled()) {
        // Fired directly because Click refuses hidden buttons, which the size buttons are while
        // their bar is closed.
        button->FireClick();
        return true;
    }
    return Click(button);
}

bool EditorShortcuts::RefreshMarket() {
    UIRoot& root = UIRoot::inst();
    UIComponent* panel = root.layerContent(UILayer::MainPanel);
    // The shown test also rules out a null panel before its name is read.
    if (root.topWindow() || !shown(panel) || panel->name() != Config::SKIN_MARKET_ACTIVITY) return false;
    return Click(panel->GetButton("btnRefresh"));
}

void EditorShortcuts::Install() {
    InputFeed::SetKeyHandler(&EditorShortcuts::HandleKey);
}

void EditorShortcuts::Uninstall() {
    InputFeed::SetKeyHandler(nullptr);
}
