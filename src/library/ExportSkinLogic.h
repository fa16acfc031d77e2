#pragma once

#include "library/ExportWindowLogic.h"

// The export window "h_Exportcharacter", offered when the game can receive the skin: into the
// game ("btnToMc", with the game help "hint"), to the gallery ("btnToAlbum", help "hint1"), into My
// Skins, to the market, share, close.
class ExportSkinLogic : public ExportWindowLogic {
public:
    ExportSkinLogic();
    static const UIContract& Contract();

protected:
    void lookedUp(UIComponent& window) override;
};
