/*
 * Binds a market window to its scene on demand and routes its clicks and closing. The first
 * lookUp() that finds the window registered caches host, window and transition, then runs
 * bindControls(); Start() calls it too, in case no opener did. Closing with animation ends in the
 * invokable that Awake() registers.
 */
#include "market/windows/MarketWindowLogic.h"

#include <utility>

#include "common/CommonUtils.h"
#include "market/SceneWindowHost.h"
#include "market/windows/MarketSceneHost.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/SafeCall.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITransition.h"

bool MarketWindowLogic::GuardPasses() {
    return !CommonUtils::isFastClick();
}

void MarketWindowLogic::Awake() {
    RegisterInvokable("hideWindow", [this] { hideWindow(); });
}

void MarketWindowLogic::Start() {
    if (!lookUp()) Debug::LogWarning(windowName_ + ": the window is not in its scene's registry");
    onStart();
}

bool MarketWindowLogic::lookUp() {
    // A set window means the controls are bound, so handlers are not added twice; after a failed
    // lookup it stays null and a later call tries again.
    if (window) return true;
    host = SceneWindowHost::Current();
    if (!host) return false;
    window = host->getGComponentByName(windowName_).get();
    if (!window) return false;
    closeAnimation = window->GetTransition("quit");
    bindControls();
    return true;
}

void MarketWindowLogic::onClick(UIButton* button, std::function<void()> action, bool guarded) {
    if (!button) return;
    button->onClick.Add([this, guarded, action = std::move(action), name = button->name()] {
        // An unguarded button skips the time check altogether.
        if (guarded && !GuardPasses()) return;
        SafeCall(("click " + windowName_ + "/" + name).c_str(), action);
    });
}

UIButton* MarketWindowLogic::Button(const std::string& name) const {
    return window ? window->GetButton(name) : nullptr;
}

UITextField* MarketWindowLogic::Text(const std::string& name) const {
    return window ? window->GetTextField(name) : nullptr;
}

UITextInput* MarketWindowLogic::Input(const std::string& name) const {
    return window ? window->GetTextInput(name) : nullptr;
}

MarketSceneHost* MarketWindowLogic::market() const {
    // Also null while host is null, before a successful lookup.
    return dynamic_cast<MarketSceneHost*>(host);
}

void MarketWindowLogic::closeWithAnimation() {
    if (closeAnimation) closeAnimation->Play();
    // The delay runs even without a "quit" transition, so the window still closes.
    Invoke("hideWindow", kCloseDelay);
}

void MarketWindowLogic::hideWindow() {
    if (host && window) host->HideGComponent(window);
}
