/*
 * Runs the manual as a menu of further windows. One button table feeds both the contract and the
 * wiring in Start, where a click must pass the fast-click test before it reaches its method. The
 * openers show their window through GuideWindows and then hide this one, while close plays a
 * transition and leaves the hiding to a delayed call made by name.
 */
#include "guides/UserManualLogic.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "guides/CommonErrorLogic.h"
#include "guides/DrawVideoLogic.h"
#include "guides/GestureVideoLogic.h"
#include "guides/GuideWindows.h"
#include "guides/SplashWindowHost.h"
#include "guides/ToMcVideoLogic.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITransition.h"

namespace {
constexpr const char* kHide = "hideUserManual";
constexpr const char* kQuit = "quit";

using Self = UserManualLogic;
// Pointers to members let one row give a button's name, the field that keeps it and the method a
// click runs, so a new button needs no other wiring here.
struct ButtonRow {
    const char* name;
    UIButton* Self::*field;
    void (Self::*action)();
};
constexpr ButtonRow kButtons[] = {
    {Self::kClose, &Self::closeManual, &Self::close},
    {Self::kGesture, &Self::btnGestureVideo, &Self::openGestureGuide},
    {Self::kDraw, &Self::btnDrawVideo, &Self::openDrawGuide},
    {Self::kToMc, &Self::btnToMcVideo, &Self::openToMcGuide},
    {Self::kCommonErrors, &Self::btnCommonErrors, &Self::openCommonErrors},
};
}  // namespace

const UIContract& UserManualLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{GuideWindows::PackageName(), Config::USER_MANUAL, {{kQuit, UIKind::Transition}}};
        for (const ButtonRow& b : kButtons) c.controls.push_back({b.name, UIKind::Button});
        return c;
    }();
    return contract;
}

void UserManualLogic::Awake() {
    // close() asks for this callback by the same name, so it has to be registered before the first
    // click.
    RegisterInvokable(kHide, [this] { hide(); });
}

void UserManualLogic::Start() {
    SplashControl = SplashWindowHost::Find();
    if (!SplashControl) return;
    userManual = SplashControl->getGComponentByName(Config::USER_MANUAL);
    if (!userManual) return;
    closeAnimation = userManual->GetTransition(kQuit);
    for (const ButtonRow& b : kButtons) {
        UIButton* button = userManual->GetButton(b.name);
        this->*b.field = button;
        if (!button) continue;
        button->onClick.Add([this, action = b.action] {
            if (!CommonUtils::isFastClick()) (this->*action)();
        });
    }
}

void UserManualLogic::close() {
    // The delayed hide does not depend on the transition: without one, the manual still goes after
    // kCloseDelay.
    if (closeAnimation) closeAnimation->Play();
    Invoke(kHide, kCloseDelay);
}

void UserManualLogic::hide() {
    if (SplashControl && userManual) SplashControl->HideGComponent(userManual.get());
}

template <class Guide>
void UserManualLogic::openGuide(const char* name) {
    if (!SplashControl) return;
    const std::shared_ptr<UIComponent> window = GuideWindows::Open<Guide>(*SplashControl, name);
    if (window)
        if (auto* guide = window->gameObject()->GetComponent<Guide>()) guide->PlayTipsVideo();
    // Reached even when no window opened or it carries no Guide component; only a missing
    // SplashControl leaves the manual up.
    hide();
}

void UserManualLogic::openGestureGuide() {
    openGuide<GestureVideoLogic>(Config::GESTURE_VIDEO);
}

void UserManualLogic::openDrawGuide() {
    openGuide<DrawVideoLogic>(Config::DRAW_VIDEO);
}

void UserManualLogic::openToMcGuide() {
    openGuide<ToMcVideoLogic>(Config::TO_MC_VIDEO);
}

void UserManualLogic::openCommonErrors() {
    if (!SplashControl) return;
    GuideWindows::Open<CommonErrorLogic>(*SplashControl, Config::COMMON_ERRORS);
    hide();
}
