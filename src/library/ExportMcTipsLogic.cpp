/*
 * Wires the single button of a help window: once the base class has found the window, a guarded
 * click on the button starts the delayed close shared by the library's windows.
 */
#include "library/ExportMcTipsLogic.h"

#include "common/Config.h"

namespace {
using Self = ExportMcTipsLogic;
constexpr Self::Control<Self> kControls[] = {
    {"btnClose", UIKind::Button, &Self::onClose},
};
}  // namespace

ExportMcTipsLogic::ExportMcTipsLogic() : LibraryWindowLogic(Config::EXPORT_MC_TIPS) {}

const UIContract& ExportMcTipsLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::EXPORT_MC_TIPS, kControls, true);
    return contract;
}

void ExportMcTipsLogic::lookedUp(UIComponent& window) {
    (void)window;
    bindButtons<Self>(*this, kControls);
}

void ExportMcTipsLogic::onClose() {
    closeWithAnimation();
}
