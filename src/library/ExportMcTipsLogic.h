#pragma once

#include "library/LibraryWindowLogic.h"

// The game help "h_ToMinecraft_hint": how to pick the custom skin in the game (its text is the
// window's own). Its close button closes it with the "quit" transition, in whichever scene it is.
class ExportMcTipsLogic : public LibraryWindowLogic {
public:
    ExportMcTipsLogic();
    static const UIContract& Contract();

    void onClose();

protected:
    void lookedUp(UIComponent& window) override;
};
