#pragma once

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class UIButton;
class UIComponent;
class UITransition;

// What the two body-part windows share (the 3D editor's visibility window and the flat editor's
// part chooser): six part buttons, OK, Cancel and Close, and closing by playing the "quit"
// transition and taking the window off the UI root a moment later. Close and Cancel put the
// buttons back as the state is.
class PartsWindowLogic : public MonoBehaviour {
public:
    // Seconds between the start of the "quit" transition and taking the window off the UI root.
    static constexpr float kCloseDelay = 0.3f;

    // One button per body part.
    UIButton* btnHead = nullptr;
    UIButton* btnBody = nullptr;
    UIButton* btnLeftArm = nullptr;
    UIButton* btnRightArm = nullptr;
    UIButton* btnLeftLeg = nullptr;
    UIButton* btnRightLed = nullptr;
    UIButton* btnOk = nullptr;
    UIButton* btnCancel = nullptr;
    UIButton* btnClose = nullptr;
    UITransition* closeAnimation = nullptr;

    // Puts the part buttons back as the state they stand for is.
    virtual void ResetSelected() = 0;

    // Appends the controls bindWindowButtons binds to a window's contract.
    static void AddTo(UIContract& contract);

protected:
    void Awake() override;

    // Finds the part buttons, OK, Cancel, Close and the "quit" transition in the window and binds
    // OK, Cancel and Close.
    void bindWindowButtons(UIComponent& window);
    virtual void onOk() = 0;
    void onCloseOrCancel();
    void close();
    // Takes the window off the UI root.
    virtual void hideWindow() = 0;
};
