#pragma once

#include <string>
#include <vector>

#include "platform/ui/UIKind.h"

// The controls one behaviour uses in one window, by name and kind. Each behaviour builds it from
// the tables it binds its controls through (UIBindingTable); CheckContract loads the window and
// reports every missing or wrong-kind control, so a renamed control fails a test instead of
// silently doing nothing.
struct UIControlEntry {
    std::string name;
    UIKind kind;
};

struct UIContract {
    std::string packageName;  // "Quillmar"
    std::string window;       // "h_Index_3d"
    std::vector<UIControlEntry> controls;
};

// One line per problem ("h_Index_3d: btnMenu is missing", "...: ShowColor is a button, not a
// graph"); empty when the window has every control. The package must have been added.
std::vector<std::string> CheckContract(const UIContract& contract);

// Behaviours register their contracts here so one test can check all of them against the package.
class UIContracts {
public:
    static void Register(UIContract contract);
    static const std::vector<UIContract>& All();
    static std::vector<UIContract> ForWindow(const std::string& window);
};
