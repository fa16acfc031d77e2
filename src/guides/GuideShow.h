#pragma once

#include "guides/VideoPagerLogic.h"

class TutorialHost;
class UIButton;

// The tutorial player "h_Tutorial", on top of the tutorial frame in the editor scene: seven pages,
// clamped at both ends (a swipe past an end plays that page's clip again), and the skip button
// "btnSkip", hidden until the third page and shown from then on. Skip stops the clip, takes the
// player window down and disposes it, then closes the frame.
class GuideShow : public VideoPagerLogic {
public:
    static constexpr const char* kSkip = "btnSkip";
    // The page (from 0) from which the skip button shows.
    static constexpr int kSkipPage = 2;

    GuideShow();

    TutorialHost* mainControl = nullptr;
    UIButton* btnSkip = nullptr;

    static const UIContract& Contract();

    // Stops the clip and drops the player.
    void StopVideo() override;
    void skip();

protected:
    void Start() override;
    std::shared_ptr<UIComponent> findWindow() const override;
    void bindExtra() override;
    void turnPage(int step) override;
};
