#pragma once

#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class SplashWindowHost;
class UIButton;
class UIComponent;

// The common-errors window "h_CommonErrors" of the menu scene, opened from the user manual: a short
// text about the usual problems. Close takes the window off; share asks the device side to share
// the app. Both are ignored on a fast click.
class CommonErrorLogic : public MonoBehaviour {
public:
    static constexpr const char* kClose = "btnClose";
    static constexpr const char* kShare = "btnShare";

    SplashWindowHost* SplashControl = nullptr;
    std::shared_ptr<UIComponent> CommonError;
    UIButton* btnClose = nullptr;
    UIButton* btnShare = nullptr;

    static const UIContract& Contract();

    void close();

protected:
    void Start() override;
};
