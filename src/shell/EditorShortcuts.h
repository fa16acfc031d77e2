#pragma once

#include <string>
#include <string_view>

#include "platform/input/KeyEvent.h"

class UIButton;
class UIComponent;

// Keyboard shortcuts of the editor screens. A shortcut clicks the screen's own button, so it runs
// the same handler with the same guards as a click: nothing of the editors' behaviour is
// duplicated here. The screen is the top window of the UI root, or the flat editor's main panel
// when no window is shown. Keys do nothing while a window that is not an editor screen (or the
// colour selector) is on top, except Escape, which clicks that window's close cross as the phone's
// Back would; on an editor screen Escape closes the open size bar (a second press on its tool).
// A key the screen has no visible, enabled button for does nothing.
//
//   Ctrl+Z undo, Ctrl+Y and Ctrl+Shift+Z redo, B brush, M mosaic brush, E eraser, F fill,
//   I colour picker, 1 / 2 / 3 the small, middle and large size of the selected drawing tool
//   (its size bar open or closed),
//   L the base/overlay layer switch, Ctrl+S save. In My Skins the arrows move the selected card,
//   Enter opens it and Delete asks to delete it. On the market list Ctrl+R and F5 reload the category.
class EditorShortcuts {
public:
    EditorShortcuts() = delete;

    enum class Command {
        None,
        Undo,
        Redo,
        Brush,
        Mosaic,
        Eraser,
        Fill,
        Picker,
        Size1,
        Size2,
        Size3,
        LayerSwitch,
        Save,
        Close,
        Refresh,
    };

    // The flat editor's screen: the scene's main panel, made from this package window.
    static constexpr const char* kFlatScreen = "h_Index";

    // What a key does, None for a key (or chord) without a shortcut.
    static Command CommandFor(const KeyEvent& key);
    // A held key repeats only undo and redo.
    static bool Repeats(Command command);
    static bool IsEditorScreen(std::string_view screen);
    // The button a command clicks on an editor screen whose selected tool button is `selectedTool`
    // (the sizes belong to the brush, mosaic brush or eraser bar). Empty when the screen has none:
    // a screen that is no editor, Close, a size while the fill or the picker is selected.
    static std::string ControlFor(std::string_view screen, Command command, std::string_view selectedTool);

    // Handles a key on the UI as it is now; true when it clicked a button.
    static bool HandleKey(const KeyEvent& key);
    // Makes HandleKey the key handler of the input feed (once is enough; again does no harm).
    static void Install();
    static void Uninstall();

private:
    static bool CloseTopDialog();
    // The editor screen keys act on: the top window when it is one, else the flat editor's main
    // panel when no window is shown; null otherwise and while the colour selector is open.
    static UIComponent* EditorScreen();
    static bool CloseSizeBar(UIComponent& screen);
    // Ctrl+R and F5 on the market list (no window over it) reload its category, through its
    // refresh button.
    static bool RefreshMarket();
    static std::string SelectedTool(UIComponent& screen);
    static bool Click(UIButton* button);
};
