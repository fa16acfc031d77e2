#include "market/windows/SaveToGalleryTipsInMarketLogic.h"

#include "common/Config.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UILoader.h"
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
    mVideoPlayer = gameObject()->AddComponent<VideoPlayer>();
    RegisterInvokable(kShowPicture, [this] { showPicture(); });
    mVideoPlayer->prepareCompleted.Add([this] {
        mVideoPlayer->Play();
        Invoke(kShowPicture, kShowDelay);
    });
}

void SaveToGalleryTipsInMarketLogic::OnDestroy() {
    if (mVideoPlayer) mVideoPlayer->Stop();
}

void SaveToGalleryTipsInMarketLogic::bindControls() {
    ZoomLoader = window->GetLoader("zoom1");
    onClick(
        Button("closeTips"),
        [this] {
            if (shown()) StopVideo();
            hideWindow();
        },
        false);
}

bool SaveToGalleryTipsInMarketLogic::shown() const {
    return window && UIRoot::inst().GetChildIndex(window) >= 0;
}

void SaveToGalleryTipsInMarketLogic::PlayTipsVideo() {
    lookUp();
    if (!VideoPlayer::ClipExists(TipsVideo) || !mVideoPlayer || !ZoomLoader) return;
    if (mVideoPlayer->texture()) mVideoPlayer->ReleaseTexture();
    mVideoPlayer->SetClip(TipsVideo);
    mVideoPlayer->playOnAwake = false;
    mVideoPlayer->waitForFirstFrame = true;
    mVideoPlayer->isLooping = true;
    mVideoPlayer->skipOnDrop = true;
    mVideoPlayer->Prepare();
    ZoomLoader->SetVisible(false);
    // Otherwise the player's prepareCompleted plays it.
    if (mVideoPlayer->isPrepared()) {
        mVideoPlayer->Play();
        Invoke(kShowPicture, kShowDelay);
    }
}

void SaveToGalleryTipsInMarketLogic::showPicture() {
    if (!shown() || !ZoomLoader || !mVideoPlayer) return;
    ZoomLoader->SetVisible(true);
    ZoomLoader->SetTexture(mVideoPlayer->texture());
}

void SaveToGalleryTipsInMarketLogic::StopVideo() {
    if (mVideoPlayer) mVideoPlayer->Stop();
}
