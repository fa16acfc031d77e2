#pragma once

#include <string_view>

class GameObject;

// The behaviour classes of the menu scene's windows by their names in the window table
// (Config::WINDOWS(), the menu column), so a window opened by name gets the behaviour its row names.
class MenuWindowBehaviours {
public:
    MenuWindowBehaviours() = delete;

    // Adds the named behaviour to the window's carrier object; false when no class of that name is
    // known here.
    static bool AttachTo(std::string_view logicName, GameObject& carrier);
    static bool Has(std::string_view logicName);
};
