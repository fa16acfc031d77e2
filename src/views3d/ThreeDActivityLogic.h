#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIContract.h"
#include "views3d/ModelEditorScreen.h"

class GameObject;
class MainModuleLogic;
class ThreeDScreenHost;
class UIButton;
class UIComponent;

// What the switch buttons of the 3D screens need from the editor scene controller: the switch
// window opened over the screen with the skin being edited and the screen it comes from. The
// controller implements it beside ThreeDScreenHost; without it the button only opens the window.
class SwitchWindowHost {
public:
    enum class From { ThreeD, Part };
    virtual ~SwitchWindowHost() = default;
    virtual void openSwitchWindow(std::shared_ptr<Texture2D> texture, From from) = 0;
};

// The whole-model editor window "h_Index_3d": the tool bar (brush, mosaic brush and eraser with
// their size bars, face fill, colour picker), five quick colours and the colour panel button, undo
// and redo, the base/overlay switch, part visibility, view reset and the ways out. The window owns
// no skin state: texture, painting engine and paint colour live in the current model's view, the
// tool flags and sizes in Config.
class ThreeDActivityLogic : public ModelEditorScreen {
public:
    ThreeDActivityLogic();

    ThreeDScreenHost* mainControlLogic = nullptr;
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
    void setTexture2D();
    std::shared_ptr<Texture2D> get3DEditTexture2D() const;
    void setPaintColor(const Color& color);
    // Stores the colour into every selected quick-colour slot (swatch and preference) and paints with it.
    void setQuickColor(const Color& color) override;
    // The current model's paint colour (opaque red before any model is bound).
    Color currentPaintColor() const override;
    void ExportSkinWithMc();
    void ExportSkinNoMc();
    // Writes the defaults first when the app's first-open mark is missing; fills the five swatches
    // from the preferences; paints with slot 1.
    void initQuickColor();

    bool started() const { return mainControlLogic != nullptr; }

protected:
    void Start() override;
    void Update() override;

private:
    // Finds the controller, the scene objects and the controls, and binds the click handlers.
    void lookUp();
    void bindButtons();
    void refreshCurrentView();
    void saveEditingFile();
    void onQuickColor(int index);

public:
    // Click handlers, bound through the button table with their guards.
    void onMenu();
    void onCreateSkin();
    void onDraw();
    void onMosaicDraw();
    void onFillColor();
    void onGetColor();
    void onClearColor();
    void onSaveSkin();
    void onSkinMarket();
    void onSelected();
    void onBack();
    void onNext();
    void onSkinScenes();
    void onColorDisk();
    void onShare();
    void onSwitchEditModule();
    void onSetting();
    void onSkinOrCloth();
    void onResetRotate();
};
