/*
 * Shows a message that its opener passes in. setFailContent stores the text and schedules
 * setContent, which copies it into the text field after a short delay. Both the delayed text and
 * the delayed close run through callbacks registered by name in Awake.
 */
#include "library/FailWindowLogic.h"

#include "common/Config.h"
#include "platform/ui/UITextField.h"

namespace {
using Self = FailWindowLogic;
constexpr Self::Control<Self> kControls[] = {
    {"btnClose", UIKind::Button, &Self::onClose},
    {"btnClose2", UIKind::Button, &Self::onClose},
    {"titleBg", UIKind::Component},
    {"tipValue", UIKind::Text},
    {"failContent", UIKind::Component},
};
}  // namespace

FailWindowLogic::FailWindowLogic() : LibraryWindowLogic(Config::FAIL_WINDOW) {}

const UIContract& FailWindowLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::FAIL_WINDOW, kControls, true);
    return contract;
}

void FailWindowLogic::Awake() {
    // The base call registers "hideWindow"; without it closeWithAnimation would have no callback
    // to invoke by that name.
    LibraryWindowLogic::Awake();
    RegisterInvokable("setContent", [this] { setContent(); });
}

void FailWindowLogic::lookedUp(UIComponent& window) {
    tipValue = window.GetTextField("tipValue");
    bindButtons<Self>(*this, kControls);
}

void FailWindowLogic::setFailContent(const std::string& content) {
    ensureLookedUp();
    cancelClose();
    failContent = content;
    // The text is read when the callback runs, so if setFailContent is called twice within 0.1 s,
    // the later message is the one displayed.
    Invoke("setContent", kContentDelay);
}

void FailWindowLogic::setContent() {
    if (tipValue) tipValue->SetText(failContent);
}

void FailWindowLogic::onClose() {
    closeWithAnimation();
}
