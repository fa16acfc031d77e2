#pragma once

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class ThreeDScreenHost;
class UIButton;
class UIComponent;
class UITransition;

// The body-part visibility window "h_HideShowBodyParts" of the 3D editor: six part buttons, each
// selected while its part is hidden; OK applies them to the current model, Close and Cancel put
// the buttons back as the flags are.
class ModulePartsLogic : public MonoBehaviour {
public:
    // Seconds between the start of the "quit" transition and taking the window off the UI root.
    static constexpr float kCloseDelay = 0.3f;

    ThreeDScreenHost* mainControl = nullptr;
    UIComponent* modulePartsWindow = nullptr;
    UIButton* btnClose = nullptr;
    UIButton* btnOk = nullptr;
    UIButton* btnCancel = nullptr;
    UIButton* btnHead = nullptr;
    UIButton* btnBody = nullptr;
    UIButton* btnLeftArm = nullptr;
    UIButton* btnRightArm = nullptr;
    UIButton* btnLeftLeg = nullptr;
    UIButton* btnRightLed = nullptr;
    UITransition* closeAnimation = nullptr;

    static const UIContract& Contract();

    // Each part button's selected state := not the visibility flag of its part of the current model.
    void ResetSelected();

protected:
    void Awake() override;
    void Start() override;

private:
    void lookUp();
    void onOk();
    void onCloseOrCancel();
    void close();
    void hideWindow();
};
