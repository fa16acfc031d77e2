#pragma once

#include "platform/ui/UIContract.h"
#include "screens/PartsWindowLogic.h"

class PlaneModuleHost;
class PlaneModuleRefreshLogic;
class PlanePartModuleView;
class UIButton;
class UIComponent;

// The body-part chooser "h_HideShowBodyParts_Flat" of the flat editor and the body-part editor:
// six radio buttons, one per body part. OK makes the chosen part Config::CURRENT_SHOW_PLANE_PART
// and shows it on the screen that opened the window; Close and Cancel drop the choice.
class ModulePartsPlaneLogic : public PartsWindowLogic {
public:
    PlaneModuleHost* mainControl = nullptr;
    UIComponent* modulePartsPlane = nullptr;
    PlaneModuleRefreshLogic* StevePlaneModuleRefreshLogic = nullptr;
    PlaneModuleRefreshLogic* AlexPlaneModuleRefreshLogic = nullptr;
    PlanePartModuleView* SteveModuleDrawLogic = nullptr;
    PlanePartModuleView* AlexModuleDrawLogic = nullptr;
    // True when opened from the flat editor, false from the body-part editor; set by the opener.
    bool isDrawingPlane = true;

    static const UIContract& Contract();

    // Selects the radio button of Config::CURRENT_SHOW_PLANE_PART (none for a number outside 1..6).
    void ResetSelected() override;
    void isPlaneDraw(bool isPlaneDrawing) { isDrawingPlane = isPlaneDrawing; }

protected:
    void Start() override;
    void onOk() override;
    void hideWindow() override;

private:
    void lookUp();
};
