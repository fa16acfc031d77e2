#pragma once

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class PlaneModuleHost;
class UIButton;
class UIComponent;
class UITransition;

// The preview window "h_look": the whole character large, turned by touch or with four side
// buttons. Closing hides the model at once and levels both large previews; the window itself
// leaves after its "quit" transition.
class ShowPlaneModuleLogic : public MonoBehaviour {
public:
    // Seconds between the start of the "quit" transition and taking the window off the UI root.
    static constexpr float kCloseDelay = 0.3f;

    PlaneModuleHost* mainControl = nullptr;
    UIComponent* showPlaneModule = nullptr;
    UIButton* close_ = nullptr;
    UIButton* btnFront = nullptr;
    UIButton* btnBack = nullptr;
    UIButton* btnLeft = nullptr;
    UIButton* btnRight = nullptr;
    UITransition* closeAnimation = nullptr;

    static const UIContract& Contract();

protected:
    void Awake() override;
    void Start() override;

private:
    void lookUp();
    void onClose();
    void hideWindow();
};
