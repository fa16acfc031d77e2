/*
 * Gives the library's windows their shared life cycle. ensureLookedUp finds the controller, then
 * the window by name, and then lets the subclass bind its controls through lookedUp. Closing plays
 * the transition and schedules hideWindow by name, which is also how cancelClose can revoke it.
 */
#include "library/LibraryWindowLogic.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "library/LibraryHost.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITransition.h"

namespace {
constexpr const char* kHideWindow = "hideWindow";

// The editor's controller, else the market's, else the menu's.
LibraryWindowHost* findHost() {
    for (const char* name : {Config::MAIN_ACTIVITY, Config::SKIN_MARKET_ACTIVITY, Config::SPLASH}) {
        GameObject* controller = GameObject::Find(name);
        if (auto* host = controller ? controller->GetComponent<LibraryWindowHost>() : nullptr) return host;
    }
    return nullptr;
}
}  // namespace

LibraryHost* LibraryWindowLogic::editorHost() const {
    return dynamic_cast<LibraryHost*>(host_);
}

void LibraryWindowLogic::Awake() {
    RegisterInvokable(kHideWindow, [this] { hideWindow(); });
}

void LibraryWindowLogic::Start() {
    ensureLookedUp();
}

// May be called repeatedly: a failed search is tried again on the next call, and a controller
// already found is kept. Once window_ is set, lookedUp does not run again; a second run would add
// each click handler twice.
bool LibraryWindowLogic::ensureLookedUp() {
    if (window_) return true;
    if (!host_) host_ = findHost();
    if (!host_) return false;
    window_ = host_->getGComponentByName(windowName_).get();
    if (!window_) return false;
    closeAnimation = window_->GetTransition(kQuit);
    lookedUp(*window_);
    return true;
}

bool LibraryWindowLogic::isShown() const {
    return window_ && UIRoot::inst().GetChildIndex(window_) >= 0;
}

// A window without a "quit" transition is still hidden after the delay.
void LibraryWindowLogic::closeWithAnimation() {
    if (closeAnimation) closeAnimation->Play();
    Invoke(kHideWindow, kCloseDelay);
}

void LibraryWindowLogic::hideWindow() {
    if (host_ && window_) host_->HideGComponent(window_);
}

void LibraryWindowLogic::cancelClose() {
    CancelInvoke(kHideWindow);
}

bool LibraryWindowLogic::guardPasses() {
    return !CommonUtils::isFastClick();
}
