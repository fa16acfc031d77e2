#pragma once

#include "platform/ui/UIContract.h"
#include "screens/ModelEditorScreen.h"

class GameObject;
class PartModuleDrawLogic;
class PartModuleHost;
class ThreeDScreenHost;
class UIButton;
class UIComponent;

// The body-part editor window "h_Index_3DBodyPart": the same tool bar, size bars, five quick
// colours, undo and redo, layer switch, view reset and ways out as the whole-model window, acting
// on the body-part view of the current character model and on the body-part flags and sizes of
// Config, plus the part chooser and the preview of the whole skin. The window owns no skin state:
// texture, painting engine and paint colour live in the part view.
class ThreeDPartsActivityLogic : public ModelEditorScreen {
public:
    ThreeDPartsActivityLogic();

    PartModuleHost* partModuleHost = nullptr;
    UIComponent* ThreePartActivity = nullptr;
    GameObject* StevePartModule = nullptr;
    GameObject* AlexPartModule = nullptr;
    PartModuleDrawLogic* StevePartModuleDrawLogic = nullptr;
    PartModuleDrawLogic* AlexPartModuleDrawLogic = nullptr;
    PartModuleDrawLogic* partModuleDrawLogic = nullptr;
    UIButton* btnPreview = nullptr;

    // The controls this behaviour uses in "h_Index_3DBodyPart", by name and kind.
    static const UIContract& Contract();

    // Opens the body-part editor through the controller's registry on Config::CURRENT_3D_PART_SKIN
    // (the caller has set it and IS_STEVE_SKIN): the window is shown first, then filled. A window
    // made before its behaviour was known to the registry gets it here. Null when the package has
    // no such window.
    static ThreeDPartsActivityLogic* Open(ThreeDScreenHost& host);

    // Prepares and fills the window for Config::CURRENT_3D_PART_SKIN.
    void setPartModuleTexture2D();
    // Binds CURRENT_3D_PART_SKIN to the current part view with a new undo history; brush selected,
    // resting pose, the chosen part shown.
    void setTexture2D() override;

    // The part view of the current character model (Steve when IS_STEVE_SKIN), or null.
    PartModuleDrawLogic* currentView() const;

    // Opens the flat editor's part chooser.
    void onSelected() override;
    // Opens the preview of the whole skin.
    void onPreview();

protected:
    UIComponent* lookUpScene(GameObject& controller) override;
    void lookUpExtraButtons(UIComponent& window) override;
    void refreshCurrentView() override;
    EditableModelView* currentModel() const override;
    void resetCurrentView() override;
    void showCurrentLayers() override;

private:
    void lookUpPartModules();
};
