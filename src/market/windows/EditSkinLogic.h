#pragma once

#include "market/windows/MarketDownloadLogic.h"

// The download window of the market when the game can receive skins ("h_EditCharacter"): into the
// game, the gallery or My Skins, share, and the game's and the gallery's tips.
class EditSkinLogic : public MarketDownloadLogic {
public:
    EditSkinLogic() : MarketDownloadLogic("h_EditCharacter") {}

    static const UIContract& Contract();
    // One of the game's two skin folders exists and the device is below API level 30.
    static bool GameCanReceive();

protected:
    void bindControls() override;
};
