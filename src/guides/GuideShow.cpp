/*
 * Plays the tutorial clips page by page and ends the tutorial when skipped. Start binds the
 * window, hides the skip button and plays the first clip; turning pages later reveals the button.
 * Skip takes down this window first and then lets the frame's own logic finish.
 */
#include "guides/GuideShow.h"

#include <algorithm>

#include "common/Config.h"
#include "guides/GuideControlLogic.h"
#include "guides/TutorialHost.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/VideoPlayer.h"

GuideShow::GuideShow()
    : VideoPagerLogic(
          {Config::GUIDE_SHOW,
           {"Video/v_1", "Video/v_2", "Video/v_3", "Video/v_4", "Video/v_5", "Video/v_6", "Video/v_7"},
           Paging::Tutorial}) {}

const UIContract& GuideShow::Contract() {
    static const UIContract contract = PagerContract(Config::GUIDE_SHOW, {{kSkip, UIKind::Button}});
    return contract;
}

std::shared_ptr<UIComponent> GuideShow::findWindow() const {
    // The member is set only in bindExtra, so a lookup before that finds the host itself.
    TutorialHost* host = mainControl ? mainControl : TutorialHost::Find();
    return host ? host->getGuideGComponent(Config::GUIDE_SHOW) : nullptr;
}

void GuideShow::bindExtra() {
    mainControl = TutorialHost::Find();
    btnSkip = window->GetButton(kSkip);
    if (btnSkip) btnSkip->onClick.Add([this] { skip(); });
}

void GuideShow::Start() {
    if (!bind()) return;
    if (btnSkip) btnSkip->SetVisible(false);
    if (pageCol) pageCol->SetSelectedIndex(0);
    currentShowPage = 0;
    PlawVideo(setup().clips.front());
}

void GuideShow::turnPage(int step) {
    // Clamped to 0..6 for the seven clips: a step of +1 on page 6 gives 6 again, and a step of -1
    // on page 0 gives 0.
    showPage(std::clamp(currentShowPage + step, 0, pageCount() - 1));
    // Nothing hides the button again, so it stays visible when the user pages back from page 2.
    if (currentShowPage == kSkipPage && btnSkip) btnSkip->SetVisible(true);
}

void GuideShow::StopVideo() {
    VideoPagerLogic::StopVideo();
    if (!mVideoPlayer) return;
    Object::Destroy(mVideoPlayer);
    // Cleared so that a second stop returns early instead of destroying the player twice.
    mVideoPlayer = nullptr;
}

void GuideShow::skip() {
    StopVideo();
    // Kept here: the registry and the root let go of the window now.
    const std::shared_ptr<UIComponent> self = window;
    TutorialHost* host = mainControl;
    std::shared_ptr<UIComponent> frame;
    if (host) {
        frame = host->getGuideGComponent(Config::GUIDE_PAGE);
        host->removeGuideGComponent(Config::GUIDE_SHOW);
        if (self) host->HideGComponent(self.get());
    }
    if (self) self->Dispose();
    if (!frame) return;
    // By now the player is out of the registry, so finish skips its player branch and removes only
    // the frame.
    if (auto* tutorial = frame->gameObject()->GetComponent<GuideControlLogic>()) tutorial->finish();
}
