/*
 * Wires a failure notice whose two buttons both lead to the shared delayed close.
 */
#include "library/FailSaveToMcLogic.h"

#include "common/Config.h"

namespace {
using Self = FailSaveToMcLogic;
// The fast-click guard is static, so a quick click on the second button right after the first is
// ignored too.
constexpr Self::Control<Self> kControls[] = {
    {"btnClose", UIKind::Button, &Self::onClose},
    {"btnClose2", UIKind::Button, &Self::onClose},
};
}  // namespace

FailSaveToMcLogic::FailSaveToMcLogic() : LibraryWindowLogic(Config::FAIL_SAVE_TO_MC) {}

const UIContract& FailSaveToMcLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::FAIL_SAVE_TO_MC, kControls, true);
    return contract;
}

void FailSaveToMcLogic::lookedUp(UIComponent& window) {
    (void)window;
    bindButtons<Self>(*this, kControls);
}

void FailSaveToMcLogic::onClose() {
    closeWithAnimation();
}
