/*
 * Binds the controls common to both body-part windows and runs their closing sequence. A derived
 * class finds its window and passes it to bindWindowButtons, which fills the button fields and
 * routes clicks to onOk or onCloseOrCancel. Both paths end in close, which starts the transition
 * and schedules the derived class's hideWindow.
 */
#include "screens/PartsWindowLogic.h"

#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITransition.h"
#include "screens/ThreeDClickGuard.h"

namespace {
using Self = PartsWindowLogic;

struct ButtonField {
    const char* name;
    UIButton* Self::*field;
};
constexpr ButtonField kButtons[] = {
    {"btnHead", &Self::btnHead},       {"btnBody", &Self::btnBody},
    {"btnLeftArm", &Self::btnLeftArm}, {"btnRightArm", &Self::btnRightArm},
    {"btnLeftLeg", &Self::btnLeftLeg}, {"btnRightLed", &Self::btnRightLed},
    {"btnOk", &Self::btnOk},           {"btnCancel", &Self::btnCancel},
    {"btnClose", &Self::btnClose},
};

// One table, built on first use, feeds both the contract and the binding, so a control added here
// reaches both.
const UIBindingTable<PartsWindowLogic>& bindings() {
    static const UIBindingTable<PartsWindowLogic> table = [] {
        UIBindingTable<PartsWindowLogic> t;
        for (const ButtonField& b : kButtons) t.Add(b.name, b.field);
        t.Add("quit", &Self::closeAnimation);
        return t;
    }();
    return table;
}
}  // namespace

void PartsWindowLogic::AddTo(UIContract& contract) {
    bindings().AddTo(contract);
}

void PartsWindowLogic::Awake() {
    // The name has to match the one close passes to Invoke. The lambda makes a virtual call, so
    // the derived window's hideWindow runs.
    RegisterInvokable("hideWindow", [this] { hideWindow(); });
}

void PartsWindowLogic::bindWindowButtons(UIComponent& window) {
    bindings().Bind(*this, window);

    const auto bind = [](UIButton* button, const char* name, auto action) {
        // The pointer to the name is captured, not its text, which works because the callers pass
        // string literals.
        if (button)
            button->onClick.Add([name, action] { ThreeDClickGuard::Run(name, ClickGuard::None, action); });
    };
    bind(btnClose, "btnClose", [this] { onCloseOrCancel(); });
    bind(btnCancel, "btnCancel", [this] { onCloseOrCancel(); });
    bind(btnOk, "btnOk", [this] { onOk(); });
}

void PartsWindowLogic::onCloseOrCancel() {
    // Drops unconfirmed selections before closing, so the buttons again agree with the stored
    // state.
    ResetSelected();
    close();
}

void PartsWindowLogic::close() {
    if (closeAnimation) closeAnimation->Play();
    // Scheduled even when there is no transition to play, so the window still goes away.
    Invoke("hideWindow", kCloseDelay);
}
