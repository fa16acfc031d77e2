/*
 * Plays the looping help clip of the gallery tips window on its "zoom1" surface. Awake() attaches
 * the player with showPicture() as its callback, bindControls() finds the surface, and
 * PlayTipsVideo() needs both before it starts the clip.
 */
#include "market/windows/SaveToGalleryTipsInMarketLogic.h"

#include "common/Config.h"
#include "platform/ui/LoopingClip.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/VideoPlayer.h"

namespace {
constexpr const char* kShowPicture = "showPicture";
}

const UIContract& SaveToGalleryTipsInMarketLogic::Contract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::EXPORT_GALLERY_TIPS,
                                     {{"closeTips", UIKind::Button}, {"zoom1", UIKind::Loader}}};
    return contract;
}

void SaveToGalleryTipsInMarketLogic::Awake() {
    MarketWindowLogic::Awake();
    mVideoPlayer = LoopingClip::Attach(*this, kShowPicture, [this] { showPicture(); });
}

void SaveToGalleryTipsInMarketLogic::OnDestroy() {
    if (mVideoPlayer) mVideoPlayer->Stop();
}

void SaveToGalleryTipsInMarketLogic::bindControls() {
    ZoomLoader = window->GetLoader("zoom1");
    onClick(
        Button("closeTips"),
        [this] {
            // The player is stopped only while the window is on the UI root; hiding follows either
            // way.
            if (shown()) StopVideo();
            hideWindow();
        },
        false);
}

bool SaveToGalleryTipsInMarketLogic::shown() const {
    return window && UIRoot::inst().GetChildIndex(window) >= 0;
}

void SaveToGalleryTipsInMarketLogic::PlayTipsVideo() {
    // An opener may call this before Start() has bound the controls; if the lookup fails,
    // ZoomLoader stays null and the next check returns.
    lookUp();
    if (!VideoPlayer::ClipExists(TipsVideo) || !mVideoPlayer || !ZoomLoader) return;
    LoopingClip::Start(*this, kShowPicture, *mVideoPlayer, ZoomLoader, TipsVideo);
}

void SaveToGalleryTipsInMarketLogic::showPicture() {
    // The window may have been closed since the clip was started, so the surface is revealed only
    // while it is still shown.
    if (!shown() || !ZoomLoader || !mVideoPlayer) return;
    LoopingClip::Reveal(*mVideoPlayer, *ZoomLoader);
}

void SaveToGalleryTipsInMarketLogic::StopVideo() {
    if (mVideoPlayer) mVideoPlayer->Stop();
}
