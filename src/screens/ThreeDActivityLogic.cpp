/*
 * Connects the shared model editor screen to the two whole-character models. The base class gets
 * this window's tool flags, sizes and bar settings in the constructor and reaches the models
 * through the overrides here. lookUpScene stores both models' views, refreshCurrentView picks one
 * by IS_STEVE_SKIN, and setTexture2D then puts the current skin on it. The view reset and layer
 * switch act on that picked view and do nothing while it is null.
 */
#include "screens/ThreeDActivityLogic.h"

#include "common/Config.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "screens/ModulePartsLogic.h"
#include "screens/ThreeDScreenHost.h"
#include "views3d/MainModuleLogic.h"

namespace {
// The body-part window is hidden when this one opens; the layer switch, the skin handed on and the
// mark back are the whole model's.
constexpr EditorToolBar::ScreenSettings kBar = {ModelEditorScreen::kQuickColorCount, &Config::IS_DRAW_SKIN_3D,
                                                &Config::CURRENT_3D_SKIN, Config::OPEN_MODULE_EDIT,
                                                SwitchWindowHost::From::ThreeD};
constexpr ModelEditorScreen::WindowSettings kWindow = {Config::THREE_D_PART_ACTIVITY, "ThreeDActivityLogic"};
}  // namespace

// Passes addresses of Config fields, not values, so the base class works on the live settings. The
// body-part editor passes a different set, which keeps the tools of the two windows independent.
ThreeDActivityLogic::ThreeDActivityLogic()
    : ModelEditorScreen({&Config::MODULE_DRAW, &Config::MODULE_MOSAIC_DRAW, &Config::MODULE_CLEAR_COLOR,
                         &Config::MODULE_FILL_COLOR, &Config::MODULE_GET_COLOR, &Config::PAINT_SIZE,
                         &Config::PAINT_MOSAIC_SIZE, &Config::CLEAR_SIZE},
                        kBar, kWindow) {}

const UIContract& ThreeDActivityLogic::Contract() {
    static const UIContract contract = WindowContract(Config::THREE_D_ACTIVITY);
    return contract;
}

// Uses mainControlLogic without a check, so the host must be set before this runs. The views may
// be null; later code tests for that.
UIComponent* ThreeDActivityLogic::lookUpScene(GameObject& /*controller*/) {
    ThreeDActivity = mainControlLogic->getGComponentByName(Config::THREE_D_ACTIVITY).get();
    MainModule = mainControlLogic->getMainSteveModule();
    MainAlexModule = mainControlLogic->getMainAlexModule();
    mainSteveModuleLogic = mainControlLogic->getMainSteveModuleLogic();
    mainAlexModuleLogic = mainControlLogic->getMainAlexModuleLogic();
    return ThreeDActivity;
}

void ThreeDActivityLogic::refreshCurrentView() {
    mainModuleLogic = Config::IS_STEVE_SKIN ? mainSteveModuleLogic : mainAlexModuleLogic;
}

// Works from the flag and not from mainModuleLogic, so it gives the right model even if
// IS_STEVE_SKIN changed after the last refreshCurrentView.
EditableModelView* ThreeDActivityLogic::currentModel() const {
    return Config::IS_STEVE_SKIN ? mainSteveModuleLogic : mainAlexModuleLogic;
}

void ThreeDActivityLogic::setMainModuleTexture2D() {
    openOnSkin();
}

void ThreeDActivityLogic::setTexture2D() {
    if (ThreeDActivity) ThreeDActivity->SetVisible(true);
    // Must come before mainModuleLogic is used below, as the skin being opened may belong to the
    // other model.
    refreshCurrentView();
    toolBar.selectBrush();
    toolBar.showLayerButton();
    // The tool bar is already set up at this point, so a missing model leaves the window usable
    // but without a skin applied.
    if (!mainModuleLogic) return;
    mainModuleLogic->resetRotateScalePos();
    mainModuleLogic->setTextutreSkin(Config::CURRENT_3D_SKIN);
    // The whole visibility, not only the overlay mode: the part flags outlive the scene while the
    // model objects are made anew with every part shown.
    mainModuleLogic->modulePartShowOrHide();
}

void ThreeDActivityLogic::onSelected() {
    if (auto window = mainControlLogic->openWindowByName(Config::MODULE_PARTS)) {
        // Reloads the buttons from the visibility flags of the current model, which may differ
        // from the one shown when the window was last open.
        if (auto* parts = window->gameObject()->GetComponent<ModulePartsLogic>()) parts->ResetSelected();
    }
    // Runs whether or not the window opened.
    saveEditingFile();
}

void ThreeDActivityLogic::resetCurrentView() {
    if (mainModuleLogic) mainModuleLogic->resetRotateScalePos();
}

void ThreeDActivityLogic::showCurrentLayers() {
    if (mainModuleLogic) mainModuleLogic->showOrHideCloth();
}
