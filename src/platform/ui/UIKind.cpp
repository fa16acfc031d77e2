/*
 * Maps control kinds to their QML words and back through one table, and picks out the kinds that
 * take presses. Both look-ups scan the table in order.
 */
#include "platform/ui/UIKind.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<UIKind, std::string_view>, 12> kNames{{
    {UIKind::Component, "component"},
    {UIKind::Button, "button"},
    {UIKind::Text, "text"},
    {UIKind::Input, "input"},
    {UIKind::Graph, "graph"},
    {UIKind::Loader, "loader"},
    {UIKind::ComboBox, "combo"},
    {UIKind::List, "list"},
    {UIKind::Slider, "slider"},
    {UIKind::ColorPicker, "colorpicker"},
    {UIKind::Controller, "controller"},
    {UIKind::Transition, "transition"},
}};
}  // namespace

std::string_view KindName(UIKind kind) {
    for (const auto& [k, name] : kNames)
        if (k == kind) return name;
    // Reached by a kind without a row in the table, so a new enumerator needs its row or it reads
    // as a component.
    return "component";
}

// Matches exactly, case included: "combo" gives ComboBox, "ComboBox" gives nothing.
std::optional<UIKind> KindFromName(std::string_view name) {
    for (const auto& [k, n] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

bool IsInteractiveKind(UIKind kind) {
    switch (kind) {
        case UIKind::Button:
        case UIKind::Input:
        case UIKind::ComboBox:
        case UIKind::List:
        case UIKind::Slider:
        case UIKind::ColorPicker:
            return true;
        default:
            return false;
    }
}
