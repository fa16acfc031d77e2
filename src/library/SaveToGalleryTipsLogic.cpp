#include "library/SaveToGalleryTipsLogic.h"

#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/ui/UILoader.h"

namespace {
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

void SaveToGalleryTipsLogic::PlawVideo(const std::string& Video) {
    ensureLookedUp();
    // Without a clip there is nothing to play: the picture area stays empty.
    Debug::Log("Gallery help: the clip " + Video + " is not part of the application yet");
}

void SaveToGalleryTipsLogic::PlayTipsVideo() {
    PlawVideo(TipsVideo);
}

void SaveToGalleryTipsLogic::StopVideo() {}

void SaveToGalleryTipsLogic::onClose() {
    if (isShown()) StopVideo();
    hideWindow();
}
