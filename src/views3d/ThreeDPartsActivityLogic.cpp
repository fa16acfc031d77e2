/*
 * Runs the 3D part-editing window: finds its controls and the two part models, binds the buttons
 * and carries out their clicks. Open drives the setup, in which lookUp has to find the controller,
 * models and buttons before setTexture2D binds the skin and initQuickColor sets the paint colour.
 * A click goes through ThreeDClickGuard to a handler, which works on the view of the model that
 * Config::IS_STEVE_SKIN selects. Texture and paint colour stay in that view, while tool flags,
 * sizes and the skin handed between screens are shared through Config. Many handlers also write
 * the edited texture to the editing file, so work survives leaving the screen.
 */
#include "views3d/ThreeDPartsActivityLogic.h"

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
#include "views3d/PartModuleBuilder.h"
#include "views3d/PartModuleDrawLogic.h"
#include "views3d/PartModuleHost.h"
#include "views3d/ThreeDActivityLogic.h"
#include "views3d/ThreeDClickGuard.h"
#include "views3d/ThreeDScreenHost.h"

namespace {
using Self = ThreeDPartsActivityLogic;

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
    {"btnPreview", ClickGuard::Guarded, &Self::onPreview},
};

// The error_code overload does not throw, so a path that cannot be examined counts as no folder,
// as does an empty one.
bool folderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// A missing root gives a null view, which is why the methods below test the view before using it.
PartModuleDrawLogic* viewOf(GameObject* root) {
    return root ? root->GetComponent<PartModuleDrawLogic>() : nullptr;
}

// The menu and market scenes come with their own screens. Until a build has one, its button only
// saves: asking for a missing scene is logged as an error, and an error ends the application.
void loadSceneIfBuilt(const char* scene) {
    if (SceneManager::HasScene(scene)) SceneManager::LoadScene(scene);
}
}  // namespace

// The tools and sizes are handed over as addresses, so the shared tool bar code works on this
// screen's own Config values and not on copies. The entries carry no names, so their order has to
// match what the base class expects.
ThreeDPartsActivityLogic::ThreeDPartsActivityLogic()
    : ModelEditorScreen({&Config::MODULE_PART_DRAW, &Config::MODULE_PART_MOSAIC_DRAW,
                         &Config::MODULE_PART_CLEAR_COLOR, &Config::MODULE_PART_FILL_COLOR,
                         &Config::MODULE_PART_GET_COLOR, &Config::PART_PAINT_SIZE,
                         &Config::PART_PAINT_MOSAIC_SIZE, &Config::PART_CLEAR_SIZE}) {}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The preview button is this screen's addition to the shared tool bar.
const UIContract& ThreeDPartsActivityLogic::Contract() {
    static const UIContract contract = toolBarContract(Config::THREE_D_PART_ACTIVITY, {"btnPreview"});
    return contract;
}

// Reuses the component already on the window's object, so reopening neither adds a second one nor
// binds the buttons again. The skin is set here directly, without waiting for Start. Returns null
// when the host gives no window.
ThreeDPartsActivityLogic* ThreeDPartsActivityLogic::Open(ThreeDScreenHost& host) {
    auto window = host.openWindowByName(Config::THREE_D_PART_ACTIVITY);
    if (!window) return nullptr;
    GameObject* carrier = window->gameObject();
    auto* logic = carrier->GetComponent<ThreeDPartsActivityLogic>();
    if (!logic) logic = carrier->AddComponent<ThreeDPartsActivityLogic>();
    logic->setPartModuleTexture2D();
    return logic;
}

// Open may have done the look-up already. Running it again would add every click handler a second
// time, and a doubled onSkinOrCloth would flip back the flag it had just flipped.
void ThreeDPartsActivityLogic::Start() {
    if (started()) return;
    lookUp();
    if (QuickColor[0]) initQuickColor();
}

void ThreeDPartsActivityLogic::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    mainControlLogic = controller ? controller->GetComponent<ThreeDScreenHost>() : nullptr;
    // The handlers bound further down use mainControlLogic without testing it. Leaving here keeps
    // them unbound when there is no controller.
    if (!mainControlLogic) {
        Debug::LogWarning("ThreeDPartsActivityLogic: no editor scene controller");
        return;
    }
    partModuleHost = controller->GetComponent<PartModuleHost>();
    // Kept as a raw pointer, so this class has no share in the window's lifetime; something else
    // has to keep it alive.
    ThreePartActivity = mainControlLogic->getGComponentByName(Config::THREE_D_PART_ACTIVITY).get();
    lookUpPartModules();
    MaskDraw = mainControlLogic->getMaskDraw();
    MaskMosaicDraw = mainControlLogic->getMaskMosaicDraw();
    MaskClear = mainControlLogic->getMaskClear();
    colorPanel = mainControlLogic->getColorPanel();
    // Has to follow lookUpPartModules, which fills the two views it chooses from. It comes before
    // the window test so that the view is set even without a window.
    refreshCurrentView();
    if (!ThreePartActivity) return;

    // The controls have to be found before bindButtons runs, because that skips a null BtnColor
    // and the slot would stay without a handler.
    lookUpToolBar(*ThreePartActivity);
    btnPreview = ThreePartActivity->GetButton("btnPreview");
    bindButtons();
}

void ThreeDPartsActivityLogic::lookUpPartModules() {
    if (partModuleHost) {
        StevePartModule = partModuleHost->getStevePartModule();
        AlexPartModule = partModuleHost->getAlexPartModule();
    }
    // One missing model is enough to replace both, so a pair found in the scene is not mixed with
    // one from the controller. If the scene has no pair either, whatever the controller gave
    // stays.
    if (!StevePartModule || !AlexPartModule) {
        // A controller that does not name the part models yet: the ones built into the scene.
        if (auto pair = PartModuleBuilder::FindInScene()) {
            StevePartModule = pair->steve.root;
            AlexPartModule = pair->alex.root;
        }
    }
    StevePartModuleDrawLogic = viewOf(StevePartModule);
    AlexPartModuleDrawLogic = viewOf(AlexPartModule);
}

void ThreeDPartsActivityLogic::bindButtons() {
    for (const auto& a : kActions) {
        UIButton* button = ThreePartActivity->GetButton(a.name);
        if (!button) continue;
        // The table entry is captured by value, as the handler runs long after the loop variable
        // is gone. This object is captured as a plain pointer and must live as long as the button
        // can be clicked.
        button->onClick.Add(
            [this, a] { ThreeDClickGuard::Run(a.name, a.guard, [this, a] { (this->*a.action)(); }); });
    }
    // The slots share one handler that needs their index, which the member functions in the table
    // do not take.
    for (int i = 0; i < kQuickColorCount; ++i) {
        if (!BtnColor[i]) continue;
        BtnColor[i]->onClick.Add([this, i] {
            ThreeDClickGuard::Run(slotName("BtnColor", i), ClickGuard::None, [this, i] { onQuickColor(i); });
        });
    }
}

// Chosen afresh from the flag on each call, so the const getters do not depend on the pointer
// cached at the last refresh. Null when the chosen model was not found.
PartModuleDrawLogic* ThreeDPartsActivityLogic::currentView() const {
    return Config::IS_STEVE_SKIN ? StevePartModuleDrawLogic : AlexPartModuleDrawLogic;
}

void ThreeDPartsActivityLogic::refreshCurrentView() {
    partModuleDrawLogic = currentView();
}

// The model flag lives in Config and can change outside this class, so the cached view is renewed
// before the tool bar is read. Handlers that use the cached view refresh it themselves and need
// not wait for the next frame.
void ThreeDPartsActivityLogic::Update() {
    refreshCurrentView();
    readToolBar();
}

void ThreeDPartsActivityLogic::setPartModuleTexture2D() {
    if (!started()) lookUp();
    if (!mainControlLogic) return;
    mainControlLogic->hideOrShowMainActivity(false);
    if (auto whole = mainControlLogic->getGComponentByName(Config::THREE_D_ACTIVITY))
        mainControlLogic->HideGComponent(whole.get());
    // Comes before the quick colours, since initQuickColor passes the paint colour to the current
    // view. Selecting slot 1 afterwards makes the marked button agree with the colour loaded.
    setTexture2D();
    if (QuickColor[0]) {
        initQuickColor();
        if (BtnColor[0]) BtnColor[0]->SetSelected(true);
    }
}

void ThreeDPartsActivityLogic::setTexture2D() {
    if (ThreePartActivity) ThreePartActivity->SetVisible(true);
    refreshCurrentView();
    Config::TARGET_SCALE = Vector3(1.0f);
    if (btnDraw) btnDraw->SetSelected(true);
    selectTools(true, false, false);
    // The button shows the inverse of the flag: with IS_DRAW_SKIN_3D_PART true it is unselected.
    if (btnSkinOrCloth) btnSkinOrCloth->SetSelected(!Config::IS_DRAW_SKIN_3D_PART);
    // The tool bar and Config are already reset at this point, so they agree with each other even
    // when there is no model to bind.
    if (!partModuleDrawLogic) return;
    partModuleDrawLogic->resetRotate();
    partModuleDrawLogic->setTextutreSkin(Config::CURRENT_3D_PART_SKIN);
    partModuleDrawLogic->ModulePartDrawShowOrHide();
}

std::shared_ptr<Texture2D> ThreeDPartsActivityLogic::get3DEditTexture2D() const {
    PartModuleDrawLogic* view = currentView();
    return view ? view->GetTexture2D() : nullptr;
}

void ThreeDPartsActivityLogic::setPaintColor(const Color& color) {
    refreshCurrentView();
    if (partModuleDrawLogic) partModuleDrawLogic->setPaintColor(color);
    if (ShowColor) ShowColor->SetColor(color);
}

Color ThreeDPartsActivityLogic::currentPaintColor() const {
    PartModuleDrawLogic* view = currentView();
    return view ? view->paintColor : Color{1, 0, 0, 1};
}

// The colour goes to the preference as well as the swatch because onQuickColor reloads from the
// preferences. With no slot selected, only the paint colour changes.
void ThreeDPartsActivityLogic::setQuickColor(const Color& color) {
    for (int i = 0; i < kQuickColorCount; ++i) {
        if (!BtnColor[i] || !BtnColor[i]->selected()) continue;
        setQuickSwatch(i, color);
        CommonUtils::saveColor(Config::QUICK_COLOR_KEYS()[i], color);
    }
    setPaintColor(color);
}

void ThreeDPartsActivityLogic::initQuickColor() {
    // The fallback given to GetInt is the value compared with, so a missing mark counts as a first
    // opening. The defaults have to be written before the loop below loads them.
    if (PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT) ==
        Config::FIRST_TIME_DEFAULT)
        CommonUtils::setDefaultQuickColor();
    for (int i = 0; i < kQuickColorCount; ++i) setQuickSwatch(i, CommonUtils::loadQuickColor(i + 1));
    setPaintColor(CommonUtils::loadQuickColor(1));
}

// Without a model there is no texture, and the existing editing file is left alone.
void ThreeDPartsActivityLogic::saveEditingFile() {
    if (auto texture = get3DEditTexture2D()) CommonUtils::saveEditingSkin(*texture);
}

void ThreeDPartsActivityLogic::ExportSkinWithMc() {
    if (mainControlLogic) mainControlLogic->ExportSkinWithMc();
}
void ThreeDPartsActivityLogic::ExportSkinNoMc() {
    if (mainControlLogic) mainControlLogic->ExportSkinNoMc();
}

// Slots count from 0 here but stored colours from 1: a click on BtnColor[2] loads quick colour 3.
void ThreeDPartsActivityLogic::onQuickColor(int index) {
    linkColorBtnToDraw();
    setPaintColor(CommonUtils::loadQuickColor(index + 1));
}

void ThreeDPartsActivityLogic::onMenu() {
    // Saved before the scene change, while the model holding the texture is still there.
    saveEditingFile();
    loadSceneIfBuilt(Config::SCENE_SPLASH);
}

void ThreeDPartsActivityLogic::onCreateSkin() {
    mainControlLogic->openWindowByName(Config::NEW_CHARACTER);
    saveEditingFile();
}

void ThreeDPartsActivityLogic::onDraw() {
    selectTools(true, false, false);
    saveEditingFile();
}
void ThreeDPartsActivityLogic::onMosaicDraw() {
    selectTools(false, true, false);
    saveEditingFile();
}
// The arguments of selectTools stand for brush, mosaic brush and eraser. Filling is none of these,
// so all three go off; the colour picker below does the same.
void ThreeDPartsActivityLogic::onFillColor() {
    selectTools(false, false, false);
    saveEditingFile();
}
void ThreeDPartsActivityLogic::onGetColor() {
    selectTools(false, false, false);
    saveEditingFile();
}
void ThreeDPartsActivityLogic::onClearColor() {
    selectTools(false, false, true);
    saveEditingFile();
}

void ThreeDPartsActivityLogic::onSaveSkin() {
    // Set first, because the export calls take no texture argument.
    Config::EXPORT_EDIT_SKIN = get3DEditTexture2D();
    const bool gameFolder = folderExists(Config::PE_MC_SKIN_DIR) || folderExists(Config::PE_MC_SKIN_NEW_DIR);
    // From Android 11 (API 30) scoped storage restricts writing to other apps' folders. With a
    // game folder present, API 29 takes the first branch and API 30 the second.
    if (gameFolder && CommonUtils::getAndroidSdkVersion() < 30)
        ExportSkinWithMc();
    else
        ExportSkinNoMc();
}

void ThreeDPartsActivityLogic::onSkinMarket() {
    // The skin and the return mark are stored in Config before the load, as they have to outlast
    // this scene's objects.
    Config::CURRENT_3D_PART_SKIN = get3DEditTexture2D();
    saveEditingFile();
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_PART_EDIT;
    loadSceneIfBuilt(Config::SCENE_SKIN_MARKET);
}

void ThreeDPartsActivityLogic::onSelected() {
    // The flat editor's part chooser, told by the controller that it was opened from here.
    if (partModuleHost)
        partModuleHost->openPartChooser();
    else
        mainControlLogic->openWindowByName(Config::MODULE_PARTS_PLANE);
    saveEditingFile();
}

void ThreeDPartsActivityLogic::onBack() {
    // Undo has to reach the model selected now, even if the flag changed since the last frame.
    refreshCurrentView();
    if (partModuleDrawLogic) partModuleDrawLogic->lastStep();
}
void ThreeDPartsActivityLogic::onNext() {
    refreshCurrentView();
    if (partModuleDrawLogic) partModuleDrawLogic->nextStep();
}

void ThreeDPartsActivityLogic::onSkinScenes() {
    auto texture = get3DEditTexture2D();
    Config::CURRENT_3D_PART_SKIN = texture;
    CommonUtils::resetPartSelected();
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_PART_EDIT;
    if (texture) CommonUtils::saveTexture2DToMale(*texture, Config::IS_STEVE_SKIN);
    mainControlLogic->HideAll();
    saveEditingFile();
}

void ThreeDPartsActivityLogic::onColorDisk() {
    Config::COLOR_PANEL_IS_SHOW = true;
    if (colorPanel) colorPanel->SetActive(true);
    saveEditingFile();
}

void ThreeDPartsActivityLogic::onShare() {
    CommonUtils::showShareDialog();
    saveEditingFile();
}

void ThreeDPartsActivityLogic::onSwitchEditModule() {
    // A cross-cast between two separate interfaces: it gives null when the controller does not
    // implement SwitchWindowHost, and then the window is opened by name without a texture.
    if (auto* host = dynamic_cast<SwitchWindowHost*>(mainControlLogic)) {
        host->openSwitchWindow(get3DEditTexture2D(), SwitchWindowHost::From::Part);
        return;
    }
    mainControlLogic->openWindowByName(Config::SWITCH_EDIT_MODE);
}

void ThreeDPartsActivityLogic::onSetting() {
    mainControlLogic->openWindowByName(Config::SETTING);
}

void ThreeDPartsActivityLogic::onSkinOrCloth() {
    // Flipped first, because the button state and ModulePartDrawShowOrHide, which takes no
    // argument, follow from the new value. From true it becomes false and the button ends up
    // selected. The tool then returns to the brush.
    Config::IS_DRAW_SKIN_3D_PART = !Config::IS_DRAW_SKIN_3D_PART;
    if (btnSkinOrCloth) btnSkinOrCloth->SetSelected(!Config::IS_DRAW_SKIN_3D_PART);
    refreshCurrentView();
    if (partModuleDrawLogic) partModuleDrawLogic->ModulePartDrawShowOrHide();
    if (ButtonCol) ButtonCol->SetSelectedIndex(0);
    if (btnDraw) btnDraw->SetSelected(true);
    selectTools(true, false, false);
}

void ThreeDPartsActivityLogic::onResetRotate() {
    refreshCurrentView();
    if (partModuleDrawLogic) partModuleDrawLogic->resetRotateZero();
}

void ThreeDPartsActivityLogic::onPreview() {
    mainControlLogic->openWindowByName(Config::SHOW_PLANE_MODULE);
    // Fetched once, so the preview and the editing file get the same texture.
    auto texture = get3DEditTexture2D();
    if (partModuleHost) partModuleHost->showHidePlaneModule(true, texture);
    if (texture) CommonUtils::saveEditingSkin(*texture);
}
