#pragma once

#include <string>

#include "market/windows/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

class UILoader;
class VideoPlayer;

// The market's gallery tips (on "h_ToGallery_hint"): where pictures saved to the gallery go, with the
// looping help clip "Video/v_6" on the window's video surface "zoom1". The surface is hidden until
// the player is prepared and playing and shown 0.1 s after playback starts. Closing (not guarded)
// stops the clip and takes the window off; without the clip, the player or the surface nothing plays.
class SaveToGalleryTipsInMarketLogic : public MarketWindowLogic {
public:
    static constexpr const char* TipsVideo = "Video/v_6";

    UILoader* ZoomLoader = nullptr;
    // The player on the window's own object, made with the behaviour.
    VideoPlayer* mVideoPlayer = nullptr;

    SaveToGalleryTipsInMarketLogic() : MarketWindowLogic("h_ToGallery_hint") {}

    static const UIContract& Contract();

    void PlayTipsVideo();
    void StopVideo();

protected:
    void Awake() override;
    void OnDestroy() override;
    void bindControls() override;

private:
    void showPicture();
    bool shown() const;
};
