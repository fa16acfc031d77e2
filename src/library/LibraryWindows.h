#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/UIContract.h"

class GameObject;

// The behaviours of the library's windows by their names in the window table (Config::WINDOWS()),
// so a scene controller that opens a window by name attaches the behaviour of its row, and the
// control tables of all of them for the contract test.
class LibraryWindows {
public:
    LibraryWindows() = delete;

    // Adds the named behaviour to the window's carrier object; false when it is none of the
    // library's.
    static bool AttachTo(std::string_view logicName, GameObject& carrier);
    static bool Has(std::string_view logicName);
    // The behaviour names, in table order.
    static std::vector<std::string_view> Names();

    // The contract of the named behaviour, or null when it is none of the library's.
    static const UIContract* ContractOf(std::string_view logicName);
    // Every window's contract (and the My Skins card's).
    static std::vector<const UIContract*> Contracts();
    // Registers the contracts with UIContracts, each once.
    static void RegisterContracts();
};
