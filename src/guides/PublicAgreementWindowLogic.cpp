/*
 * Closes the agreement window in whichever scene shows it. Start looks for both scene controllers
 * and takes the window from their registries, and either close button starts the closing animation
 * and a delayed call that hides the window.
 */
#include "guides/PublicAgreementWindowLogic.h"

#include "common/Config.h"
#include "market/SceneWindowHost.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITransition.h"

const UIContract& PublicAgreementWindowLogic::Contract() {
    static const UIContract contract{
        Config::UI_PACKAGE,
        Config::PUBLIC_AGREEMENT,
        {{"closeWindow", UIKind::Button}, {"closeWindow2", UIKind::Button}, {"quit", UIKind::Transition}}};
    return contract;
}

void PublicAgreementWindowLogic::Awake() {
    // The name must match the string given to Invoke in closeWindowAnimation. It is registered in
    // Awake, before Start attaches the buttons that lead there.
    RegisterInvokable("closeWindoww", [this] { closeWindoww(); });
}

void PublicAgreementWindowLogic::Start() {
    MainActivity = GameObject::Find(Config::MAIN_ACTIVITY);
    SkinMarket = GameObject::Find(Config::SKIN_MARKET_ACTIVITY);
    mainControl = MainActivity ? MainActivity->GetComponent<SceneWindowHost>() : nullptr;
    skinMarketControl = SkinMarket ? SkinMarket->GetComponent<SceneWindowHost>() : nullptr;
    // The market's registry when both scenes' controllers exist.
    for (SceneWindowHost* control : {mainControl, skinMarketControl})
        if (control)
            if (UIComponent* window = control->getGComponentByName(Config::PUBLIC_AGREEMENT).get())
                publicAgreement = window;
    if (!publicAgreement) return;
    closeWindow = publicAgreement->GetButton("closeWindow");
    closeWindow2 = publicAgreement->GetButton("closeWindow2");
    closeAnimation = publicAgreement->GetTransition("quit");
    for (UIButton* button : {closeWindow, closeWindow2})
        if (button) button->onClick.Add([this] { closeWindowAnimation(); });
}

void PublicAgreementWindowLogic::closeWindowAnimation() {
    if (closeAnimation) closeAnimation->Play();
    // The delay leaves the animation time to be seen. Without a "quit" transition the window still
    // goes after the same delay.
    Invoke("closeWindoww", kCloseDelay);
}

void PublicAgreementWindowLogic::closeWindoww() {
    for (SceneWindowHost* control : {mainControl, skinMarketControl})
        if (control && publicAgreement) control->HideGComponent(publicAgreement);
}
