#pragma once

#include "platform/ui/UIContract.h"
#include "screens/PartsWindowLogic.h"

class ThreeDScreenHost;
class UIButton;
class UIComponent;

// The body-part visibility window "h_HideShowBodyParts" of the 3D editor: six part buttons, each
// selected while its part is hidden; OK applies them to the current model, Close and Cancel put
// the buttons back as the flags are.
class ModulePartsLogic : public PartsWindowLogic {
public:
    ThreeDScreenHost* mainControl = nullptr;
    UIComponent* modulePartsWindow = nullptr;

    static const UIContract& Contract();

    // Each part button's selected state := not the visibility flag of its part of the current model.
    void ResetSelected() override;

protected:
    void Start() override;
    void onOk() override;
    void hideWindow() override;

private:
    void lookUp();
};
