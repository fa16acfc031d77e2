#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a named thing of a window is. A control's kind comes from the `uiKind` property of its
// QML item; controllers and transitions are listed here too so one contract table covers them.
enum class UIKind {
    Component,
    Button,
    Text,
    Input,
    Graph,
    Loader,
    ComboBox,
    List,
    Slider,
    ColorPicker,
    Controller,
    Transition
};

// The word used in QML (`uiKind: "button"`) and in problem reports.
std::string_view KindName(UIKind kind);
std::optional<UIKind> KindFromName(std::string_view name);
// Kinds a press may start on without becoming a touch of the views below the UI.
bool IsInteractiveKind(UIKind kind);
