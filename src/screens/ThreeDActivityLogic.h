#pragma once

#include "platform/ui/UIContract.h"
#include "screens/ModelEditorScreen.h"

class GameObject;
class MainModuleLogic;
class UIComponent;

// The whole-model editor window "h_Index_3d": the tool bar (brush, mosaic brush and eraser with
// their size bars, face fill, colour picker), five quick colours and the colour panel button, undo
// and redo, the base/overlay switch, part visibility, view reset and the ways out. The window owns
// no skin state: texture, painting engine and paint colour live in the current model's view, the
// tool flags and sizes in Config.
class ThreeDActivityLogic : public ModelEditorScreen {
public:
    ThreeDActivityLogic();

    UIComponent* ThreeDActivity = nullptr;
    GameObject* MainModule = nullptr;
    GameObject* MainAlexModule = nullptr;
    MainModuleLogic* mainSteveModuleLogic = nullptr;
    MainModuleLogic* mainAlexModuleLogic = nullptr;
    MainModuleLogic* mainModuleLogic = nullptr;

    // The controls this behaviour uses in "h_Index_3d", by name and kind.
    static const UIContract& Contract();

    // Prepares and fills the window for Config::CURRENT_3D_SKIN; the opener has set IS_STEVE_SKIN
    // and CURRENT_3D_SKIN and shown the window.
    void setMainModuleTexture2D();
    // Binds CURRENT_3D_SKIN to the current model with a new undo history; brush selected, view reset.
    void setTexture2D() override;

    // Opens the part visibility window with its selection reset.
    void onSelected() override;

protected:
    UIComponent* lookUpScene(GameObject& controller) override;
    void refreshCurrentView() override;
    EditableModelView* currentModel() const override;
    void resetCurrentView() override;
    void showCurrentLayers() override;
};
