#include "screens/PartsWindowLogic.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITransition.h"
#include "screens/ThreeDClickGuard.h"

namespace {
using Self = PartsWindowLogic;

struct PartButton {
    const char* name;
    UIButton* Self::*field;
};
constexpr PartButton kPartButtons[] = {
    {"btnHead", &Self::btnHead},       {"btnBody", &Self::btnBody},
    {"btnLeftArm", &Self::btnLeftArm}, {"btnRightArm", &Self::btnRightArm},
    {"btnLeftLeg", &Self::btnLeftLeg}, {"btnRightLed", &Self::btnRightLed},
};
}  // namespace

void PartsWindowLogic::Awake() {
    RegisterInvokable("hideWindow", [this] { hideWindow(); });
}

void PartsWindowLogic::bindWindowButtons(UIComponent& window) {
    for (const auto& part : kPartButtons) this->*part.field = window.GetButton(part.name);
    btnOk = window.GetButton("btnOk");
    btnCancel = window.GetButton("btnCancel");
    btnClose = window.GetButton("btnClose");
    closeAnimation = window.GetTransition("quit");

    const auto bind = [](UIButton* button, const char* name, auto action) {
        if (button)
            button->onClick.Add([name, action] { ThreeDClickGuard::Run(name, ClickGuard::None, action); });
    };
    bind(btnClose, "btnClose", [this] { onCloseOrCancel(); });
    bind(btnCancel, "btnCancel", [this] { onCloseOrCancel(); });
    bind(btnOk, "btnOk", [this] { onOk(); });
}

void PartsWindowLogic::onCloseOrCancel() {
    ResetSelected();
    close();
}

void PartsWindowLogic::close() {
    if (closeAnimation) closeAnimation->Play();
    Invoke("hideWindow", kCloseDelay);
}
