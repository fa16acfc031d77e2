#pragma once

#include "guides/VideoPagerLogic.h"

class SplashWindowHost;
class UIButton;

// A video guide of the menu scene, opened from the user manual: the pager with a close button
// ("closeManual") and a share button ("btnAds"), both ignored on a fast click. Closing puts the
// guide back on its first page, stops the clip and hides the window through the menu scene
// controller; the window stays registered and starts on its first page when shown again.
class MenuVideoGuideLogic : public VideoPagerLogic {
public:
    static constexpr const char* kClose = "closeManual";
    static constexpr const char* kShare = "btnAds";

    SplashWindowHost* SplashControl = nullptr;
    UIButton* closeManual = nullptr;
    UIButton* btnAds = nullptr;

    // The guide's first clip; the user manual calls it after opening the guide.
    void PlayTipsVideo();
    void close();

    // The guide windows' controls.
    static UIContract GuideContract(const char* window);

protected:
    using VideoPagerLogic::VideoPagerLogic;

    void Start() override;
    std::shared_ptr<UIComponent> findWindow() const override;
    void bindExtra() override;
};
