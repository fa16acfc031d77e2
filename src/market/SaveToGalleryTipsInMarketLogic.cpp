/*
 * Connects the gallery tips window's controls: the video surface starts hidden, and the close
 * button stops the clip before it hides the window.
 */
#include "market/SaveToGalleryTipsInMarketLogic.h"

#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UILoader.h"

const UIContract& SaveToGalleryTipsInMarketLogic::Contract() {
    // Built on the first call and shared afterwards. The control names must match those that
    // bindControls looks up.
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::EXPORT_GALLERY_TIPS,
                                     {{"closeTips", UIKind::Button}, {"zoom1", UIKind::Loader}}};
    return contract;
}

void SaveToGalleryTipsInMarketLogic::bindControls() {
    ZoomLoader = window->GetLoader("zoom1");
    // The loader may be null when the window lacks it, so each use tests it first.
    if (ZoomLoader) ZoomLoader->SetVisible(false);
    onClick(
        Button("closeTips"),
        [this] {
            StopVideo();
            hideWindow();
        },
        false);
}

void SaveToGalleryTipsInMarketLogic::PlayTipsVideo() {
    lookUp();
    // TODO: play the clip once the platform has a video player and the build a clip.
    Debug::Log(std::string("The gallery tips clip is not part of this build: ") + TipsVideo);
}

void SaveToGalleryTipsInMarketLogic::StopVideo() {
    playing_ = false;
    if (ZoomLoader) ZoomLoader->SetVisible(false);
}
