#pragma once

#include "market/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

class UILoader;

// The market's gallery tips (on "h_ToGallery_hint"): where pictures saved to the gallery go. The
// window would loop the help clip "Video/v_6" on its video surface "zoom1"; the platform plays no
// video yet and the build carries no clip, so the surface stays hidden and the window's text and
// picture tell the same. Closing is not guarded.
class SaveToGalleryTipsInMarketLogic : public MarketWindowLogic {
public:
    static constexpr const char* TipsVideo = "Video/v_6";

    UILoader* ZoomLoader = nullptr;

    SaveToGalleryTipsInMarketLogic() : MarketWindowLogic("h_ToGallery_hint") {}

    static const UIContract& Contract();

    // Starts the clip; nothing plays while the clip, the player or the surface is missing.
    void PlayTipsVideo();
    void StopVideo();
    bool playing() const { return playing_; }

protected:
    void bindControls() override;

private:
    bool playing_ = false;
};
