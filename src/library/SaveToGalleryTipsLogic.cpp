/*
 * Plays a looping help clip inside the window and uncovers the picture area through a callback
 * once playback has been started. The player is attached in Awake and the picture area is found at
 * look-up; playing needs both.
 */
#include "library/SaveToGalleryTipsLogic.h"

#include "common/Config.h"
#include "platform/ui/LoopingClip.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/VideoPlayer.h"

namespace {
constexpr const char* kShowPicture = "showPicture";
using Self = SaveToGalleryTipsLogic;
constexpr Self::Control<Self> kControls[] = {
    {"closeTips", UIKind::Button, &Self::onClose},
    {"zoom1", UIKind::Loader},
};
}  // namespace

SaveToGalleryTipsLogic::SaveToGalleryTipsLogic() : LibraryWindowLogic(Config::EXPORT_GALLERY_TIPS) {}

const UIContract& SaveToGalleryTipsLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::EXPORT_GALLERY_TIPS, kControls, false);
    return contract;
}

void SaveToGalleryTipsLogic::lookedUp(UIComponent& window) {
    ZoomLoader = window.GetLoader("zoom1");
    bindButtons<Self>(*this, kControls);
}

void SaveToGalleryTipsLogic::Awake() {
    LibraryWindowLogic::Awake();
    // The name given here must match the one PlawVideo passes to Start, as it ties the start to
    // this callback.
    mVideoPlayer = LoopingClip::Attach(*this, kShowPicture, [this] { showPicture(); });
}

void SaveToGalleryTipsLogic::OnDestroy() {
    if (mVideoPlayer) mVideoPlayer->Stop();
}

void SaveToGalleryTipsLogic::PlawVideo(const std::string& Video) {
    // Look-up comes first because it fills ZoomLoader, which the next line tests.
    ensureLookedUp();
    if (!VideoPlayer::ClipExists(Video) || !mVideoPlayer || !ZoomLoader) return;
    LoopingClip::Start(*this, kShowPicture, *mVideoPlayer, ZoomLoader, Video);
}

void SaveToGalleryTipsLogic::showPicture() {
    // Checked again because the window may have closed between the start and this callback.
    if (!isShown() || !ZoomLoader || !mVideoPlayer) return;
    LoopingClip::Reveal(*mVideoPlayer, *ZoomLoader);
}

void SaveToGalleryTipsLogic::PlayTipsVideo() {
    PlawVideo(TipsVideo);
}

void SaveToGalleryTipsLogic::StopVideo() {
    if (mVideoPlayer) mVideoPlayer->Stop();
}

void SaveToGalleryTipsLogic::onClose() {
    if (isShown()) StopVideo();
    hideWindow();
}
