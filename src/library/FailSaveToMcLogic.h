#pragma once

#include "library/LibraryWindowLogic.h"

// The failure notice of a save into the game "h_FailMinecraft": both close buttons close it with
// the "quit" transition, in whichever scene it is.
class FailSaveToMcLogic : public LibraryWindowLogic {
public:
    FailSaveToMcLogic();
    static const UIContract& Contract();

    void onClose();

protected:
    void lookedUp(UIComponent& window) override;
};
