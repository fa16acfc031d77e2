#pragma once

#include "library/ExportWindowLogic.h"

// The export window "h_Exportcharactert_nomc", offered when the game cannot receive the skin: the
// gallery ("btnToAlbum", its help "hint"), My Skins, the market, share and close; its permission
// request is always for the gallery.
class ExportSkinNoMcLogic : public ExportWindowLogic {
public:
    ExportSkinNoMcLogic();
    static const UIContract& Contract();

protected:
    void lookedUp(UIComponent& window) override;
    void onPermissionGranted() override;
};
