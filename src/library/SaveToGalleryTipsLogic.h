#pragma once

#include <string>

#include "library/LibraryWindowLogic.h"

class UILoader;

// The gallery help "h_ToGallery_hint": a looping help video ("Video/v_6") in its picture area
// "zoom1" and a close button that stops the video and hides the window at once. The help videos
// are not part of the application yet: without the clip the picture area stays empty and
// everything else works.
class SaveToGalleryTipsLogic : public LibraryWindowLogic {
public:
    static constexpr const char* TipsVideo = "Video/v_6";

    SaveToGalleryTipsLogic();
    static const UIContract& Contract();

    UILoader* ZoomLoader = nullptr;

    // Starts the help video (spelled so); PlayTipsVideo plays TipsVideo.
    // TODO: play the clip into ZoomLoader once the help videos and their player exist.
    void PlawVideo(const std::string& Video);
    void PlayTipsVideo();
    void StopVideo();

    void onClose();

protected:
    void lookedUp(UIComponent& window) override;
};
