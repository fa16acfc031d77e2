#pragma once

#include <string_view>

class GameObject;

// The behaviour classes of the market scene's windows by their names in the window table
// (Config::WINDOWS(), the market column), so a window opened by name in the market gets its behaviour.
class MarketWindowBehaviours {
public:
    MarketWindowBehaviours() = delete;

    // Adds the named behaviour to the window's carrier object; false for a name not known here.
    static bool AttachTo(std::string_view logicName, GameObject& carrier);
    static bool Has(std::string_view logicName);
};
