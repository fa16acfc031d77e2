/*
 * Ties the buttons of the export window without a game target to handlers inherited from
 * ExportWindowLogic, and narrows what a granted permission does.
 */
#include "library/ExportSkinNoMcLogic.h"

#include "common/Config.h"

namespace {
using Self = ExportSkinNoMcLogic;
// The name "hint" leads to the gallery help here, unlike in ExportSkinLogic, where it opens the
// game help.
constexpr Self::Control<Self> kControls[] = {
    {"closeExport", UIKind::Button, &Self::onClose},
    {"btnToAlbum", UIKind::Button, &Self::onToAlbum},
    {"btnToMySkin", UIKind::Button, &Self::onToMySkin},
    {"btnToSkinMarket", UIKind::Button, &Self::onToSkinMarket},
    {"btnShareSkin", UIKind::Button, &Self::onShareSkin},
    {"hint", UIKind::Button, &Self::onGalleryTips},
};
}  // namespace

ExportSkinNoMcLogic::ExportSkinNoMcLogic() : ExportWindowLogic(Config::EXPORT_CHARACTER_NO_MC) {}

const UIContract& ExportSkinNoMcLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::EXPORT_CHARACTER_NO_MC, kControls, true);
    return contract;
}

void ExportSkinNoMcLogic::lookedUp(UIComponent& window) {
    (void)window;
    bindButtons<Self>(*this, kControls);
}

// SaveSkinTo need not be read, since onToAlbum is the one handler bound here that asks for the
// permission.
void ExportSkinNoMcLogic::onPermissionGranted() {
    saveSkinToGallery();
}
