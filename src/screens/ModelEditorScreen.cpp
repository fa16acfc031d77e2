#include "screens/ModelEditorScreen.h"

#include <filesystem>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UITransition.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "views3d/EditableModelView.h"
#include "screens/ThreeDScreenHost.h"

namespace {
using Self = ModelEditorScreen;

// The shared buttons by control name and field, with what each does and how its clicks are
// filtered. The size buttons have no handler: their state is read every frame. The quick-colour
// slots are bound by number.
struct ButtonField {
    const char* name;
    UIButton* Self::*field;
    ClickGuard guard = ClickGuard::None;
    void (Self::*action)() = nullptr;
};
constexpr ButtonField kButtonFields[] = {
    {"btnMenu", &Self::btnMenu, ClickGuard::Guarded, &Self::onMenu},
    {"btnCreateSkin", &Self::btnCreateSkin, ClickGuard::Guarded, &Self::onCreateSkin},
    {"btnDraw", &Self::btnDraw, ClickGuard::None, &Self::onDraw},
    {"btnMosaicDraw", &Self::btnMosaicDraw, ClickGuard::None, &Self::onMosaicDraw},
    {"btnClearColor", &Self::btnClearColor, ClickGuard::None, &Self::onClearColor},
    {"btnPaintSize1", &Self::btnPaintSize1},
    {"btnPaintSize4", &Self::btnPaintSize4},
    {"btnPaintSize9", &Self::btnPaintSize9},
    {"btnMosaicPaintSize1", &Self::btnMosaicPaintSize1},
    {"btnMosaicPaintSize4", &Self::btnMosaicPaintSize4},
    {"btnMosaicPaintSize9", &Self::btnMosaicPaintSize9},
    {"btnClearSize1", &Self::btnClearSize1},
    {"btnClearSize4", &Self::btnClearSize4},
    {"btnClearSize9", &Self::btnClearSize9},
    {"btnFillColor", &Self::btnFillColor, ClickGuard::None, &Self::onFillColor},
    {"btnGetColor", &Self::btnGetColor, ClickGuard::None, &Self::onGetColor},
    {"btnSaveSkin", &Self::btnSaveSkin, ClickGuard::Guarded, &Self::onSaveSkin},
    {"btnSkinMarket", &Self::btnSkinMarket, ClickGuard::Guarded, &Self::onSkinMarket},
    {"btnSelected", &Self::btnSelected, ClickGuard::Guarded, &Self::onSelected},
    {"btnBack", &Self::btnBack, ClickGuard::ColorPanel, &Self::onBack},
    {"btnNext", &Self::btnNext, ClickGuard::ColorPanel, &Self::onNext},
    {"btnSkinScenes", &Self::btnSkinScenes, ClickGuard::Guarded, &Self::onSkinScenes},
    {"btnShare", &Self::btnShare, ClickGuard::Guarded, &Self::onShare},
    {"btnSwitchEditModule", &Self::btnSwitchEditModule, ClickGuard::Guarded, &Self::onSwitchEditModule},
    {"btnSetting", &Self::btnSetting, ClickGuard::Guarded, &Self::onSetting},
    {"colorDisk", &Self::colorDisk, ClickGuard::FastClick, &Self::onColorDisk},
    {"btnSkinOrCloth", &Self::btnSkinOrCloth, ClickGuard::ColorPanel, &Self::onSkinOrCloth},
    {"btnResetRotate", &Self::btnResetRotate, ClickGuard::Guarded, &Self::onResetRotate},
};

// The three drawing tools with their flag, size bar, its opening transition and their scene object.
enum Tool { kDraw = 0, kMosaic = 1, kClear = 2 };
struct ToolRow {
    bool* Self::ToolSettings::*flag;
    const char* controller;
    const char* transition;
    UIController* Self::*col;
    UITransition* Self::*trans;
    GameObject* Self::*mask;
};
constexpr ToolRow kTools[] = {
    {&Self::ToolSettings::draw, "c5", "brush_display", &Self::drawCol, &Self::TransDrawIn, &Self::MaskDraw},
    {&Self::ToolSettings::mosaicDraw, "c7", "mosaic_display", &Self::drawMosaicCol, &Self::TransMosaicDrawIn,
     &Self::MaskMosaicDraw},
    {&Self::ToolSettings::clearColor, "c6", "rubber_display", &Self::clearCol, &Self::TransClearIn,
     &Self::MaskClear},
};

// The three size bars: which size each sets from its buttons 1, 4, 9.
struct SizeBar {
    int* Self::ToolSettings::*size;
    UIButton* Self::*one;
    UIButton* Self::*four;
};
constexpr SizeBar kSizeBars[] = {
    {&Self::ToolSettings::paintSize, &Self::btnPaintSize1, &Self::btnPaintSize4},
    {&Self::ToolSettings::mosaicPaintSize, &Self::btnMosaicPaintSize1, &Self::btnMosaicPaintSize4},
    {&Self::ToolSettings::clearSize, &Self::btnClearSize1, &Self::btnClearSize4},
};

bool folderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// The export writes into the game's skin folder when the game is installed and the system still
// lets an app write there (below API level 30).
bool exportsIntoGame() {
    const bool gameFolder = folderExists(Config::PE_MC_SKIN_DIR) || folderExists(Config::PE_MC_SKIN_NEW_DIR);
    return gameFolder && CommonUtils::getAndroidSdkVersion() < 30;
}

// The menu and market scenes come with their own screens. Until a build has one, its button only
// saves: asking for a missing scene is logged as an error, and an error ends the application.
void loadSceneIfBuilt(const char* scene) {
    if (SceneManager::HasScene(scene)) SceneManager::LoadScene(scene);
}
}  // namespace

std::string ModelEditorScreen::slotName(const char* prefix, int index) {
    return prefix + std::to_string(index + 1);
}

UIContract ModelEditorScreen::toolBarContract(const std::string& window,
                                              std::initializer_list<const char*> extraButtons) {
    UIContract c{Config::UI_PACKAGE, window, {}};
    for (const auto& b : kButtonFields) c.controls.push_back({b.name, UIKind::Button});
    for (const char* name : extraButtons) c.controls.push_back({name, UIKind::Button});
    for (int i = 0; i < kQuickColorCount; ++i) {
        c.controls.push_back({slotName("BtnColor", i), UIKind::Button});
        c.controls.push_back({slotName("QuickColor", i), UIKind::Graph});
    }
    c.controls.push_back({"ShowColor", UIKind::Graph});
    c.controls.push_back({"c1", UIKind::Controller});
    for (const auto& t : kTools) {
        c.controls.push_back({t.controller, UIKind::Controller});
        c.controls.push_back({t.transition, UIKind::Transition});
    }
    return c;
}

void ModelEditorScreen::lookUpToolBar(UIComponent& window) {
    for (const auto& b : kButtonFields) this->*b.field = window.GetButton(b.name);
    for (int i = 0; i < kQuickColorCount; ++i) {
        BtnColor[i] = window.GetButton(slotName("BtnColor", i));
        QuickColor[i] = window.GetGraph(slotName("QuickColor", i));
    }
    ShowColor = window.GetGraph("ShowColor");
    ButtonCol = window.GetController("c1");
    for (const auto& t : kTools) {
        this->*t.col = window.GetController(t.controller);
        this->*t.trans = window.GetTransition(t.transition);
    }
}

void ModelEditorScreen::readToolBar() {
    if (btnFillColor) *settings_.fillColor = btnFillColor->selected();
    if (btnGetColor) *settings_.getColor = btnGetColor->selected();
    for (const auto& bar : kSizeBars) {
        UIButton* one = this->*bar.one;
        UIButton* four = this->*bar.four;
        if (!one || !four) continue;
        *(settings_.*bar.size) = one->selected() ? 1 : four->selected() ? 4 : 9;
    }
}

void ModelEditorScreen::setQuickSwatch(int index, const Color& color) {
    if (QuickColor[index]) QuickColor[index]->SetColor(color);
}

void ModelEditorScreen::linkColorBtnToDraw() {
    const auto isSelected = [](const UIButton* b) { return b && b->selected(); };
    if (isSelected(btnFillColor) || isSelected(btnGetColor) || isSelected(btnMosaicDraw)) return;
    selectBrush();
}

void ModelEditorScreen::selectBrush() {
    if (btnDraw) btnDraw->SetSelected(true);
    selectTools(true, false, false);
}

void ModelEditorScreen::showLayerButton() {
    if (btnSkinOrCloth) btnSkinOrCloth->SetSelected(!*screen_.drawSkin);
}

void ModelEditorScreen::updateDrawSelected(bool on) {
    switchTool(kDraw, on);
}
void ModelEditorScreen::updateMosaicDrawSelected(bool on) {
    switchTool(kMosaic, on);
}
void ModelEditorScreen::updateClearSelected(bool on) {
    switchTool(kClear, on);
}

void ModelEditorScreen::switchTool(int tool, bool on) {
    const ToolRow& row = kTools[tool];
    *(settings_.*row.flag) = on;
    UIController* col = this->*row.col;
    if (on) {
        if (col && col->selectedIndex() == 1) return;
        if (col) col->SetSelectedIndex(1);
        if (UITransition* in = this->*row.trans) in->Play();
    } else if (col) {
        col->SetSelectedIndex(0);
    }
    if (GameObject* mask = this->*row.mask) mask->SetActive(on);
}

void ModelEditorScreen::selectTools(bool draw, bool mosaic, bool clear) {
    updateDrawSelected(draw);
    updateMosaicDrawSelected(mosaic);
    updateClearSelected(clear);
}

void ModelEditorScreen::Start() {
    if (started()) return;
    lookUp();
    if (QuickColor[0]) initQuickColor();
}

void ModelEditorScreen::Update() {
    refreshCurrentView();
    readToolBar();
}

void ModelEditorScreen::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    mainControlLogic = controller ? controller->GetComponent<ThreeDScreenHost>() : nullptr;
    if (!mainControlLogic) {
        Debug::LogWarning(std::string(screen_.logName) + ": no editor scene controller");
        return;
    }
    UIComponent* window = lookUpScene(*controller);
    MaskDraw = mainControlLogic->getMaskDraw();
    MaskMosaicDraw = mainControlLogic->getMaskMosaicDraw();
    MaskClear = mainControlLogic->getMaskClear();
    colorPanel = mainControlLogic->getColorPanel();
    refreshCurrentView();
    if (!window) return;

    lookUpToolBar(*window);
    lookUpExtraButtons(*window);
    bindButtons();
}

void ModelEditorScreen::bindClick(UIButton* button, const char* name, ClickGuard guard,
                                  std::function<void()> action) {
    if (!button) return;
    button->onClick.Add([name, guard, action] { ThreeDClickGuard::Run(name, guard, action); });
}

void ModelEditorScreen::bindButtons() {
    for (const auto& b : kButtonFields) {
        if (b.action) bindClick(this->*b.field, b.name, b.guard, [this, b] { (this->*b.action)(); });
    }
    for (int i = 0; i < kQuickColorCount; ++i) {
        if (!BtnColor[i]) continue;
        BtnColor[i]->onClick.Add([this, i] {
            ThreeDClickGuard::Run(slotName("BtnColor", i), ClickGuard::None, [this, i] { onQuickColor(i); });
        });
    }
}

void ModelEditorScreen::openOnSkin() {
    if (!started()) lookUp();
    if (!mainControlLogic) return;
    mainControlLogic->hideOrShowMainActivity(false);
    if (auto other = mainControlLogic->getGComponentByName(screen_.otherWindow))
        mainControlLogic->HideGComponent(other.get());
    setTexture2D();
    if (QuickColor[0]) {
        initQuickColor();
        if (BtnColor[0]) BtnColor[0]->SetSelected(true);
    }
}

std::shared_ptr<Texture2D> ModelEditorScreen::get3DEditTexture2D() const {
    EditableModelView* view = currentModel();
    return view ? view->GetTexture2D() : nullptr;
}

void ModelEditorScreen::setPaintColor(const Color& color) {
    refreshCurrentView();
    if (EditableModelView* view = currentModel()) view->setPaintColor(color);
    if (ShowColor) ShowColor->SetColor(color);
}

Color ModelEditorScreen::currentPaintColor() const {
    EditableModelView* view = currentModel();
    return view ? view->paintColor : Color{1, 0, 0, 1};
}

void ModelEditorScreen::setQuickColor(const Color& color) {
    for (int i = 0; i < kQuickColorCount; ++i) {
        if (!BtnColor[i] || !BtnColor[i]->selected()) continue;
        setQuickSwatch(i, color);
        CommonUtils::saveColor(Config::QUICK_COLOR_KEYS()[i], color);
    }
    setPaintColor(color);
}

void ModelEditorScreen::initQuickColor() {
    if (PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT) ==
        Config::FIRST_TIME_DEFAULT)
        CommonUtils::setDefaultQuickColor();
    for (int i = 0; i < kQuickColorCount; ++i) setQuickSwatch(i, CommonUtils::loadQuickColor(i + 1));
    setPaintColor(CommonUtils::loadQuickColor(1));
}

void ModelEditorScreen::saveEditingFile() {
    if (auto texture = get3DEditTexture2D()) CommonUtils::saveEditingSkin(*texture);
}

void ModelEditorScreen::ExportSkinWithMc() {
    if (mainControlLogic) mainControlLogic->ExportSkinWithMc();
}
void ModelEditorScreen::ExportSkinNoMc() {
    if (mainControlLogic) mainControlLogic->ExportSkinNoMc();
}

void ModelEditorScreen::onQuickColor(int index) {
    linkColorBtnToDraw();
    setPaintColor(CommonUtils::loadQuickColor(index + 1));
}

void ModelEditorScreen::onMenu() {
    saveEditingFile();
    loadSceneIfBuilt(Config::SCENE_SPLASH);
}

void ModelEditorScreen::onCreateSkin() {
    mainControlLogic->openWindowByName(Config::NEW_CHARACTER);
    saveEditingFile();
}

// The tool buttons: the fill and the picker flags themselves are the buttons' selection, read
// every frame.
void ModelEditorScreen::pickTool(bool draw, bool mosaic, bool clear) {
    selectTools(draw, mosaic, clear);
    saveEditingFile();
}
void ModelEditorScreen::onDraw() {
    pickTool(true, false, false);
}
void ModelEditorScreen::onMosaicDraw() {
    pickTool(false, true, false);
}
void ModelEditorScreen::onFillColor() {
    pickTool(false, false, false);
}
void ModelEditorScreen::onGetColor() {
    pickTool(false, false, false);
}
void ModelEditorScreen::onClearColor() {
    pickTool(false, false, true);
}

void ModelEditorScreen::onSaveSkin() {
    Config::EXPORT_EDIT_SKIN = get3DEditTexture2D();
    if (exportsIntoGame())
        ExportSkinWithMc();
    else
        ExportSkinNoMc();
}

void ModelEditorScreen::onSkinMarket() {
    *screen_.skin = get3DEditTexture2D();
    saveEditingFile();
    Config::SCENES_SWITCH_MARK = screen_.switchMark;
    loadSceneIfBuilt(Config::SCENE_SKIN_MARKET);
}

void ModelEditorScreen::onBack() {
    refreshCurrentView();
    if (EditableModelView* view = currentModel()) view->lastStep();
}
void ModelEditorScreen::onNext() {
    refreshCurrentView();
    if (EditableModelView* view = currentModel()) view->nextStep();
}

void ModelEditorScreen::onSkinScenes() {
    auto texture = get3DEditTexture2D();
    *screen_.skin = texture;
    CommonUtils::resetPartSelected();
    Config::SCENES_SWITCH_MARK = screen_.switchMark;
    if (texture) CommonUtils::saveTexture2DToMale(*texture, Config::IS_STEVE_SKIN);
    mainControlLogic->HideAll();
    saveEditingFile();
}

void ModelEditorScreen::onColorDisk() {
    Config::COLOR_PANEL_IS_SHOW = true;
    if (colorPanel) colorPanel->SetActive(true);
    saveEditingFile();
}

void ModelEditorScreen::onShare() {
    CommonUtils::showShareDialog();
    saveEditingFile();
}

void ModelEditorScreen::onSwitchEditModule() {
    if (auto* host = dynamic_cast<SwitchWindowHost*>(mainControlLogic)) {
        host->openSwitchWindow(get3DEditTexture2D(), screen_.from);
        return;
    }
    mainControlLogic->openWindowByName(Config::SWITCH_EDIT_MODE);
}

void ModelEditorScreen::onSetting() {
    mainControlLogic->openWindowByName(Config::SETTING);
}

void ModelEditorScreen::onSkinOrCloth() {
    *screen_.drawSkin = !*screen_.drawSkin;
    showLayerButton();
    refreshCurrentView();
    showCurrentLayers();
    if (ButtonCol) ButtonCol->SetSelectedIndex(0);
    selectBrush();
}

void ModelEditorScreen::onResetRotate() {
    refreshCurrentView();
    resetCurrentView();
}
