/*
 * Ties the buttons of one export window to handlers inherited from ExportWindowLogic and adds no
 * export steps of its own. Because onPermissionGranted is not overridden, a granted request is
 * routed by SaveSkinTo, to the game or to the gallery.
 */
#include "library/ExportSkinLogic.h"

#include "common/Config.h"

namespace {
using Self = ExportSkinLogic;
// Here "hint" opens the game help and "hint1" the gallery help.
constexpr Self::Control<Self> kControls[] = {
    {"closeExport", UIKind::Button, &Self::onClose},
    {"btnToMc", UIKind::Button, &Self::onToMc},
    {"btnToAlbum", UIKind::Button, &Self::onToAlbum},
    {"btnToMySkin", UIKind::Button, &Self::onToMySkin},
    {"btnToSkinMarket", UIKind::Button, &Self::onToSkinMarket},
    {"btnShareSkin", UIKind::Button, &Self::onShareSkin},
    {"hint", UIKind::Button, &Self::onMcTips},
    {"hint1", UIKind::Button, &Self::onGalleryTips},
};
}  // namespace

ExportSkinLogic::ExportSkinLogic() : ExportWindowLogic(Config::EXPORT_CHARACTER) {}

const UIContract& ExportSkinLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::EXPORT_CHARACTER, kControls, true);
    return contract;
}

void ExportSkinLogic::lookedUp(UIComponent& window) {
    (void)window;
    bindButtons<Self>(*this, kControls);
}
