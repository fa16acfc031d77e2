#pragma once

#include "market/windows/MarketDownloadLogic.h"

// The download window of the market without the game ("h_EditCharactert_nomc"): the gallery, My
// Skins, share and the gallery's tips.
class EditSkinNoMcLogic : public MarketDownloadLogic {
public:
    EditSkinNoMcLogic() : MarketDownloadLogic("h_EditCharactert_nomc") {}

    static const UIContract& Contract();

protected:
    void bindControls() override { bindCommon("hint"); }
};
