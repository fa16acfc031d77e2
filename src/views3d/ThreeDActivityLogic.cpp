/*
 * Runs the tool bar of the whole-model editor window. lookUp fetches the controller, the window
 * and the two model views and binds the clicks listed in kActions; it is reached from Start or,
 * when that comes earlier, from setMainModuleTexture2D. Handlers that edit or undo act on the view
 * that Config::IS_STEVE_SKIN selects, and many also save the skin being edited.
 * Config::CURRENT_3D_SKIN carries the skin between screens: handlers that leave the editor store
 * it, and setTexture2D binds it again.
 */
#include "views3d/ThreeDActivityLogic.h"

#include <filesystem>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UITransition.h"
#include "shell/common/CommonUtils.h"
#include "shell/common/Config.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/ModulePartsLogic.h"
#include "views3d/ThreeDClickGuard.h"
#include "views3d/ThreeDScreenHost.h"

namespace {
using Self = ThreeDActivityLogic;

// What each button does and how its clicks are filtered. The size buttons have no handler: their
// state is read every frame. The quick-colour slots are bound by number.
constexpr ButtonAction<Self> kActions[] = {
    {"btnMenu", ClickGuard::Guarded, &Self::onMenu},
    {"btnCreateSkin", ClickGuard::Guarded, &Self::onCreateSkin},
    {"btnDraw", ClickGuard::None, &Self::onDraw},
    {"btnMosaicDraw", ClickGuard::None, &Self::onMosaicDraw},
    {"btnFillColor", ClickGuard::None, &Self::onFillColor},
    {"btnGetColor", ClickGuard::None, &Self::onGetColor},
    {"btnClearColor", ClickGuard::None, &Self::onClearColor},
    {"btnSaveSkin", ClickGuard::Guarded, &Self::onSaveSkin},
    {"btnSkinMarket", ClickGuard::Guarded, &Self::onSkinMarket},
    {"btnSelected", ClickGuard::Guarded, &Self::onSelected},
    {"btnBack", ClickGuard::ColorPanel, &Self::onBack},
    {"btnNext", ClickGuard::ColorPanel, &Self::onNext},
    {"btnSkinScenes", ClickGuard::Guarded, &Self::onSkinScenes},
    {"colorDisk", ClickGuard::FastClick, &Self::onColorDisk},
    {"btnShare", ClickGuard::Guarded, &Self::onShare},
    {"btnSwitchEditModule", ClickGuard::Guarded, &Self::onSwitchEditModule},
    {"btnSetting", ClickGuard::Guarded, &Self::onSetting},
    {"btnSkinOrCloth", ClickGuard::ColorPanel, &Self::onSkinOrCloth},
    {"btnResetRotate", ClickGuard::Guarded, &Self::onResetRotate},
};

// The error-code form of is_directory reports failure as false instead of throwing, so an
// unreadable path counts as absent, as do an empty path and a plain file.
bool folderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// The menu and market scenes come with their own screens. Until a build has one, its button only
// saves: asking for a missing scene is logged as an error, and an error ends the application.
void loadSceneIfBuilt(const char* scene) {
    if (SceneManager::HasScene(scene)) SceneManager::LoadScene(scene);
}
}  // namespace

ThreeDActivityLogic::ThreeDActivityLogic()
    : ModelEditorScreen({&Config::MODULE_DRAW, &Config::MODULE_MOSAIC_DRAW, &Config::MODULE_CLEAR_COLOR,
                         &Config::MODULE_FILL_COLOR, &Config::MODULE_GET_COLOR, &Config::PAINT_SIZE,
                         &Config::PAINT_MOSAIC_SIZE, &Config::CLEAR_SIZE}) {}

// Built on the first call and then shared, so callers may keep the reference.
const UIContract& ThreeDActivityLogic::Contract() {
    static const UIContract contract = toolBarContract(Config::THREE_D_ACTIVITY, {});
    return contract;
}

// Does nothing if setMainModuleTexture2D has already done the lookup; a second one would add the
// click handlers again, and one click would then run its action twice.
void ThreeDActivityLogic::Start() {
    if (started()) return;
    lookUp();
    if (QuickColor[0]) initQuickColor();
}

// Without a controller it stops at once. Without the window the models and masks are still
// fetched, but no button is bound.
void ThreeDActivityLogic::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    mainControlLogic = controller ? controller->GetComponent<ThreeDScreenHost>() : nullptr;
    if (!mainControlLogic) {
        Debug::LogWarning("ThreeDActivityLogic: no editor scene controller");
        return;
    }
    // Only a raw pointer is kept, so the window must be kept alive by another owner for as long as
    // this screen uses it.
    ThreeDActivity = mainControlLogic->getGComponentByName(Config::THREE_D_ACTIVITY).get();
    MainModule = mainControlLogic->getMainSteveModule();
    MainAlexModule = mainControlLogic->getMainAlexModule();
    mainSteveModuleLogic = mainControlLogic->getMainSteveModuleLogic();
    mainAlexModuleLogic = mainControlLogic->getMainAlexModuleLogic();
    MaskDraw = mainControlLogic->getMaskDraw();
    MaskMosaicDraw = mainControlLogic->getMaskMosaicDraw();
    MaskClear = mainControlLogic->getMaskClear();
    colorPanel = mainControlLogic->getColorPanel();
    refreshCurrentView();
    if (!ThreeDActivity) return;

    lookUpToolBar(*ThreeDActivity);
    bindButtons();
}

void ThreeDActivityLogic::bindButtons() {
    for (const auto& a : kActions) {
        UIButton* button = ThreeDActivity->GetButton(a.name);
        if (!button) continue;
        // The table entry is captured by copy but the screen as a plain pointer, so the screen
        // must outlive the handlers it registers.
        button->onClick.Add(
            [this, a] { ThreeDClickGuard::Run(a.name, a.guard, [this, a] { (this->*a.action)(); }); });
    }
    for (int i = 0; i < kQuickColorCount; ++i) {
        if (!BtnColor[i]) continue;
        // The index is captured by value, since the loop variable is gone when the click arrives.
        BtnColor[i]->onClick.Add([this, i] {
            ThreeDClickGuard::Run(slotName("BtnColor", i), ClickGuard::None, [this, i] { onQuickColor(i); });
        });
    }
}

// The choice can be null when the selected model has no view, which is why users of
// mainModuleLogic test it.
void ThreeDActivityLogic::refreshCurrentView() {
    mainModuleLogic = Config::IS_STEVE_SKIN ? mainSteveModuleLogic : mainAlexModuleLogic;
}

void ThreeDActivityLogic::Update() {
    // The model choice can change between frames, so the view is picked again before the tool bar
    // is read.
    refreshCurrentView();
    readToolBar();
}

// Opens the editor on the current skin: it does the lookup if Start has not run yet, hides the
// main and body-part windows and then binds the texture. Without a controller nothing happens.
void ThreeDActivityLogic::setMainModuleTexture2D() {
    if (!started()) lookUp();
    if (!mainControlLogic) return;
    mainControlLogic->hideOrShowMainActivity(false);
    if (auto part = mainControlLogic->getGComponentByName(Config::THREE_D_PART_ACTIVITY))
        mainControlLogic->HideGComponent(part.get());
    setTexture2D();
    if (QuickColor[0]) {
        initQuickColor();
        // initQuickColor has just made the first slot's colour the paint colour, so the first
        // button is selected to match.
        if (BtnColor[0]) BtnColor[0]->SetSelected(true);
    }
}

void ThreeDActivityLogic::setTexture2D() {
    if (ThreeDActivity) ThreeDActivity->SetVisible(true);
    refreshCurrentView();
    if (btnDraw) btnDraw->SetSelected(true);
    updateDrawSelected(true);
    updateMosaicDrawSelected(false);
    updateClearSelected(false);
    // Selected means that the overlay is painted, the opposite of the flag.
    if (btnSkinOrCloth) btnSkinOrCloth->SetSelected(!Config::IS_DRAW_SKIN_3D);
    // The tool bar is already set at this point, so a missing view costs only the pose, the
    // texture and the visibility.
    if (!mainModuleLogic) return;
    mainModuleLogic->resetRotateScalePos();
    mainModuleLogic->setTextutreSkin(Config::CURRENT_3D_SKIN);
    // The whole visibility, not only the overlay mode: the part flags outlive the scene while the
    // model objects are made anew with every part shown.
    mainModuleLogic->modulePartShowOrHide();
}

// Picks the view itself rather than calling refreshCurrentView, which writes a member and cannot
// run in a const method.
std::shared_ptr<Texture2D> ThreeDActivityLogic::get3DEditTexture2D() const {
    MainModuleLogic* view = Config::IS_STEVE_SKIN ? mainSteveModuleLogic : mainAlexModuleLogic;
    return view ? view->GetTexture2D() : nullptr;
}

void ThreeDActivityLogic::setPaintColor(const Color& color) {
    refreshCurrentView();
    if (mainModuleLogic) mainModuleLogic->setPaintColor(color);
    if (ShowColor) ShowColor->SetColor(color);
}

Color ThreeDActivityLogic::currentPaintColor() const {
    MainModuleLogic* view = Config::IS_STEVE_SKIN ? mainSteveModuleLogic : mainAlexModuleLogic;
    // Opaque red stands in while there is no view to ask.
    return view ? view->paintColor : Color{1, 0, 0, 1};
}

// Only a selected slot takes the new colour and stores it; the paint colour changes even when no
// slot is selected.
void ThreeDActivityLogic::setQuickColor(const Color& color) {
    for (int i = 0; i < kQuickColorCount; ++i) {
        if (!BtnColor[i] || !BtnColor[i]->selected()) continue;
        setQuickSwatch(i, color);
        CommonUtils::saveColor(Config::QUICK_COLOR_KEYS()[i], color);
    }
    setPaintColor(color);
}

void ThreeDActivityLogic::initQuickColor() {
    // The value that means "first time" is also the fallback, so a missing entry counts as a first
    // start. The defaults are set before the loop below loads the slots.
    if (PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT) ==
        Config::FIRST_TIME_DEFAULT)
        CommonUtils::setDefaultQuickColor();
    // loadQuickColor counts from 1, the swatches from 0: swatch 2 shows quick colour 3.
    for (int i = 0; i < kQuickColorCount; ++i) setQuickSwatch(i, CommonUtils::loadQuickColor(i + 1));
    setPaintColor(CommonUtils::loadQuickColor(1));
}

void ThreeDActivityLogic::saveEditingFile() {
    if (auto texture = get3DEditTexture2D()) CommonUtils::saveEditingSkin(*texture);
}

void ThreeDActivityLogic::ExportSkinWithMc() {
    if (mainControlLogic) mainControlLogic->ExportSkinWithMc();
}
void ThreeDActivityLogic::ExportSkinNoMc() {
    if (mainControlLogic) mainControlLogic->ExportSkinNoMc();
}

void ThreeDActivityLogic::onQuickColor(int index) {
    linkColorBtnToDraw();
    // The colour comes from storage, not from the swatch, so the slot's saved value is what gets
    // used.
    setPaintColor(CommonUtils::loadQuickColor(index + 1));
}

void ThreeDActivityLogic::onMenu() {
    // Saved before the scene is asked for, because loading it may end this screen.
    saveEditingFile();
    loadSceneIfBuilt(Config::SCENE_SPLASH);
}

void ThreeDActivityLogic::onCreateSkin() {
    // Handlers use mainControlLogic without a test because lookUp binds them only after it has
    // found the controller.
    mainControlLogic->openWindowByName(Config::NEW_CHARACTER);
    saveEditingFile();
}

void ThreeDActivityLogic::onDraw() {
    // The three flags stand for draw, mosaic and clear, in that order; fill and colour picking
    // pass false for all of them.
    selectTools(true, false, false);
    saveEditingFile();
}
void ThreeDActivityLogic::onMosaicDraw() {
    selectTools(false, true, false);
    saveEditingFile();
}
void ThreeDActivityLogic::onFillColor() {
    selectTools(false, false, false);
    saveEditingFile();
}
void ThreeDActivityLogic::onGetColor() {
    selectTools(false, false, false);
    saveEditingFile();
}
void ThreeDActivityLogic::onClearColor() {
    selectTools(false, false, true);
    saveEditingFile();
}

void ThreeDActivityLogic::onSaveSkin() {
    // Set before either export is called, and null when the current model has no texture.
    Config::EXPORT_EDIT_SKIN = get3DEditTexture2D();
    const bool gameFolder = folderExists(Config::PE_MC_SKIN_DIR) || folderExists(Config::PE_MC_SKIN_NEW_DIR);
    // The first export needs both an existing game folder and an SDK level below 30: level 29 with
    // a folder takes it, level 30 does not.
    if (gameFolder && CommonUtils::getAndroidSdkVersion() < 30)
        ExportSkinWithMc();
    else
        ExportSkinNoMc();
}

void ThreeDActivityLogic::onSkinMarket() {
    Config::CURRENT_3D_SKIN = get3DEditTexture2D();
    saveEditingFile();
    // The mark and the skin are set before the scene is requested, so they are in place when it
    // starts.
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
    loadSceneIfBuilt(Config::SCENE_SKIN_MARKET);
}

void ThreeDActivityLogic::onSelected() {
    // The window may fail to open or lack the logic component; the skin is saved in either case.
    if (auto window = mainControlLogic->openWindowByName(Config::MODULE_PARTS)) {
        if (auto* parts = window->gameObject()->GetComponent<ModulePartsLogic>()) parts->ResetSelected();
    }
    saveEditingFile();
}

void ThreeDActivityLogic::onBack() {
    // The view is picked at the click, so the step is undone on the model selected now, even if
    // the choice changed after the last Update.
    refreshCurrentView();
    if (mainModuleLogic) mainModuleLogic->lastStep();
}
void ThreeDActivityLogic::onNext() {
    refreshCurrentView();
    if (mainModuleLogic) mainModuleLogic->nextStep();
}

void ThreeDActivityLogic::onSkinScenes() {
    // One texture serves both the shared skin and the saved copy. A null one still replaces the
    // shared skin, but no copy is written.
    auto texture = get3DEditTexture2D();
    Config::CURRENT_3D_SKIN = texture;
    CommonUtils::resetPartSelected();
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
    if (texture) CommonUtils::saveTexture2DToMale(*texture, Config::IS_STEVE_SKIN);
    mainControlLogic->HideAll();
    saveEditingFile();
}

void ThreeDActivityLogic::onColorDisk() {
    // Raised before the panel is activated, so code that runs on activation already sees the flag.
    Config::COLOR_PANEL_IS_SHOW = true;
    if (colorPanel) colorPanel->SetActive(true);
    saveEditingFile();
}

void ThreeDActivityLogic::onShare() {
    CommonUtils::showShareDialog();
    saveEditingFile();
}

void ThreeDActivityLogic::onSwitchEditModule() {
    // The switch window is an optional interface of the controller. If it is present, the texture
    // and the origin are passed along; otherwise the window is opened by name without them.
    if (auto* host = dynamic_cast<SwitchWindowHost*>(mainControlLogic)) {
        host->openSwitchWindow(get3DEditTexture2D(), SwitchWindowHost::From::ThreeD);
        return;
    }
    mainControlLogic->openWindowByName(Config::SWITCH_EDIT_MODE);
}

void ThreeDActivityLogic::onSetting() {
    mainControlLogic->openWindowByName(Config::SETTING);
}

void ThreeDActivityLogic::onSkinOrCloth() {
    // The flag flips first, since the button and the overlay display follow it: going from true to
    // false selects the button.
    Config::IS_DRAW_SKIN_3D = !Config::IS_DRAW_SKIN_3D;
    if (btnSkinOrCloth) btnSkinOrCloth->SetSelected(!Config::IS_DRAW_SKIN_3D);
    refreshCurrentView();
    if (mainModuleLogic) mainModuleLogic->showOrHideCloth();
    // Changing the layer also returns the tool bar to its first entry and the draw tool, whichever
    // tool was in use.
    if (ButtonCol) ButtonCol->SetSelectedIndex(0);
    if (btnDraw) btnDraw->SetSelected(true);
    selectTools(true, false, false);
}

void ThreeDActivityLogic::onResetRotate() {
    refreshCurrentView();
    if (mainModuleLogic) mainModuleLogic->resetRotateScalePos();
}
