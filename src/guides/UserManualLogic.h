#pragma once

#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class SplashWindowHost;
class UIButton;
class UIComponent;
class UITransition;

// The user manual "h_UserManual" of the menu scene: the three video guides and the common-errors
// window. Each guide opens (made on first use), shows and plays its first clip, and the manual
// hides at once; close plays "quit" and hides the manual 0.3 s later. Every button is ignored on a
// fast click.
class UserManualLogic : public MonoBehaviour {
public:
    static constexpr const char* kClose = "closeManual";
    static constexpr const char* kGesture = "btnGestureVideo";
    static constexpr const char* kDraw = "btnDrawVideo";
    static constexpr const char* kToMc = "btnToMcVideo";
    static constexpr const char* kCommonErrors = "btnCommonErrors";
    static constexpr float kCloseDelay = 0.3f;

    SplashWindowHost* SplashControl = nullptr;
    std::shared_ptr<UIComponent> userManual;
    UITransition* closeAnimation = nullptr;
    UIButton* closeManual = nullptr;
    UIButton* btnGestureVideo = nullptr;
    UIButton* btnDrawVideo = nullptr;
    UIButton* btnToMcVideo = nullptr;
    UIButton* btnCommonErrors = nullptr;

    static const UIContract& Contract();

    void close();
    void openGestureGuide();
    void openDrawGuide();
    void openToMcGuide();
    void openCommonErrors();

protected:
    void Awake() override;
    void Start() override;

private:
    void hide();
    template <class Guide>
    void openGuide(const char* name);
};
