#pragma once

#include <string>

#include "library/LibraryWindowLogic.h"

class UILoader;
class VideoPlayer;

// The gallery help "h_ToGallery_hint": a looping help video ("Video/v_6") in its picture area
// "zoom1", shown 0.1 s after it starts playing, and a close button that stops the video and hides
// the window at once. Without the clip the picture area stays hidden and everything else works.
class SaveToGalleryTipsLogic : public LibraryWindowLogic {
public:
    static constexpr const char* TipsVideo = "Video/v_6";

    SaveToGalleryTipsLogic();
    static const UIContract& Contract();

    UILoader* ZoomLoader = nullptr;
    // The player on the window's own object, made when the behaviour is.
    VideoPlayer* mVideoPlayer = nullptr;

    // Starts the help video (spelled so); PlayTipsVideo plays TipsVideo.
    void PlawVideo(const std::string& Video);
    void PlayTipsVideo();
    void StopVideo();

    void onClose();

protected:
    void Awake() override;
    void OnDestroy() override;
    void lookedUp(UIComponent& window) override;

private:
    void showPicture();
};
