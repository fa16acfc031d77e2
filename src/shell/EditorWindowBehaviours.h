#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/UIContract.h"

class GameObject;

// The behaviour classes of the editor scene's windows by their names in the window table
// (Config::WINDOWS()), so a window opened by name gets the behaviour its row names. Each row also
// gives the behaviour's contract, so every behaviour a window can get has its controls checked.
class EditorWindowBehaviours {
public:
    EditorWindowBehaviours() = delete;

    // Adds the named behaviour to the window's carrier object; false when no class of that name
    // is known here yet (the window then opens without behaviour).
    static bool AttachTo(std::string_view logicName, GameObject& carrier);
    static bool Has(std::string_view logicName);
    // The contract of the named behaviour, or null when no class of that name is known.
    static const UIContract* ContractOf(std::string_view logicName);
    // The contracts of every behaviour known here.
    static std::vector<const UIContract*> Contracts();
};
