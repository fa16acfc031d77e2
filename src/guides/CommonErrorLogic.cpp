/*
 * Runs the window of common errors, from the list of controls it needs to its two click handlers.
 * Start looks the window up in the menu scene's registry through the host, then wires the buttons,
 * and close hands the window back to that same host to hide. A missing host or window leaves the
 * buttons unwired.
 */
#include "guides/CommonErrorLogic.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "guides/GuideWindows.h"
#include "guides/SplashWindowHost.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"

const UIContract& CommonErrorLogic::Contract() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const UIContract contract{GuideWindows::PackageName(),
                                     Config::COMMON_ERRORS,
                                     {{kClose, UIKind::Button}, {kShare, UIKind::Button}}};
    return contract;
}

void CommonErrorLogic::Start() {
    SplashControl = SplashWindowHost::Find();
    if (!SplashControl) return;
    CommonError = SplashControl->getGComponentByName(Config::COMMON_ERRORS);
    if (!CommonError) return;
    btnClose = CommonError->GetButton(kClose);
    btnShare = CommonError->GetButton(kShare);
    if (btnClose)
        btnClose->onClick.Add([this] {
            if (!CommonUtils::isFastClick()) close();
        });
    if (btnShare)
        btnShare->onClick.Add([] {
            if (!CommonUtils::isFastClick()) CommonUtils::showShareDialog();
        });
}

void CommonErrorLogic::close() {
    if (SplashControl && CommonError) SplashControl->HideGComponent(CommonError.get());
}
