/*
 * Adds close and share buttons to the video pager and ties it to the menu scene's window registry.
 * Binding the window fills in the host and buttons, which the click handlers and close then use.
 */
#include "guides/MenuVideoGuideLogic.h"

#include "common/CommonUtils.h"
#include "guides/SplashWindowHost.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"

UIContract MenuVideoGuideLogic::GuideContract(const char* window) {
    return PagerContract(window, {{kClose, UIKind::Button}, {kShare, UIKind::Button}});
}

void MenuVideoGuideLogic::Start() {
    bind();
}

std::shared_ptr<UIComponent> MenuVideoGuideLogic::findWindow() const {
    SplashWindowHost* host = SplashControl ? SplashControl : SplashWindowHost::Find();
    return host ? host->getGComponentByName(setup().window) : nullptr;
}

void MenuVideoGuideLogic::bindExtra() {
    SplashControl = SplashWindowHost::Find();
    closeManual = window->GetButton(kClose);
    btnAds = window->GetButton(kShare);
    if (closeManual)
        closeManual->onClick.Add([this] {
            if (!CommonUtils::isFastClick()) close();
        });
    if (btnAds)
        btnAds->onClick.Add([] {
            if (!CommonUtils::isFastClick()) CommonUtils::showShareDialog();
        });
}

void MenuVideoGuideLogic::PlayTipsVideo() {
    // Needs at least one clip in the setup, since front on an empty list is undefined.
    PlawVideo(setup().clips.front());
}

void MenuVideoGuideLogic::close() {
    if (pageCol) pageCol->SetSelectedIndex(0);
    // A guide without paging keeps its page number untouched.
    if (setup().paging != Paging::None) currentShowPage = 0;
    StopVideo();
    // Only hiding needs the host and window; the page reset and the stop above happen without
    // them.
    if (SplashControl && window) SplashControl->HideGComponent(window.get());
}
