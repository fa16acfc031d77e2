#include "shell/MainControlLogic.h"

#include <filesystem>
#include <string>

#include "screens/ModulePartsPlaneLogic.h"
#include "flat/PlaneDrawView.h"
#include "flat/PlaneModuleRefreshLogic.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITransition.h"
#include "shell/EditorSound.h"
#include "shell/EditorWindowBehaviours.h"
#include "shell/LoadingLogic.h"
#include "shell/TemplateSkinLoader.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "guides/ScoreWindowLogic.h"
#include "market/InitAppInfoLogic.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/PartModuleDrawLogic.h"
#include "screens/ThreeDActivityLogic.h"
#include "screens/ThreeDClickGuard.h"
#include "screens/ThreeDPartsActivityLogic.h"

namespace {
void setActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

std::shared_ptr<UIComponent> find(
    const std::map<std::string, std::shared_ptr<UIComponent>, std::less<>>& table, std::string_view name) {
    auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

bool usableSkin(const std::shared_ptr<Texture2D>& texture) {
    return texture && TemplateSkinLoader::IsSkinSize(*texture);
}

using Self = MainControlLogic;
using Face = PlaneDrawLayers::FaceButton;

// The main panel's buttons and the fields that hold them.
struct ButtonField {
    const char* name;
    UIButton* Self::*field;
};
constexpr ButtonField kButtonFields[] = {
    {"btnMenu", &Self::btnMenu},
    {"btnCreateSkin", &Self::btnCreateSkin},
    {"btnDraw", &Self::btnDraw},
    {"btnMosaicDraw", &Self::btnMosaicDraw},
    {"btnFillColor", &Self::btnFillColor},
    {"btnGetColor", &Self::btnGetColor},
    {"btnClearColor", &Self::btnClearColor},
    {"btnPaintSize1", &Self::btnPaintSize1},
    {"btnPaintSize4", &Self::btnPaintSize4},
    {"btnPaintSize9", &Self::btnPaintSize9},
    {"btnMosaicPaintSize1", &Self::btnMosaicPaintSize1},
    {"btnMosaicPaintSize4", &Self::btnMosaicPaintSize4},
    {"btnMosaicPaintSize9", &Self::btnMosaicPaintSize9},
    {"btnClearSize1", &Self::btnClearSize1},
    {"btnClearSize4", &Self::btnClearSize4},
    {"btnClearSize9", &Self::btnClearSize9},
    {"btnSaveSkin", &Self::btnSaveSkin},
    {"btnShowModule", &Self::btnShowModule},
    {"btnSkinMarket", &Self::btnSkinMarket},
    {"btnSelected", &Self::btnSelected},
    {"btnBack", &Self::btnBack},
    {"btnNext", &Self::btnNext},
    {"btnSkinScenes", &Self::btnSkinScenes},
    {"btnShare", &Self::btnShare},
    {"btnSwitchEditModule", &Self::btnSwitchEditModule},
    {"btnSetting", &Self::btnSetting},
    {"btnReset", &Self::btnReset},
    {"btnSkinOrCloth", &Self::btnSkinOrCloth},
    {"colorDisk", &Self::colorDisk},
    {"SurfaceFront", &Self::SurfaceFront},
    {"SurfaceBack", &Self::SurfaceBack},
    {"SurfaceLeft", &Self::SurfaceLeft},
    {"SurfaceRight", &Self::SurfaceRight},
    {"SurfaceTop", &Self::SurfaceTop},
    {"SurfaceBottom", &Self::SurfaceBottom},
};

// What each button does and how its clicks are filtered. The size buttons have no handler: their
// state is read every frame. The quick colours and the face buttons are bound by number.
constexpr ButtonAction<Self> kActions[] = {
    {"btnMenu", ClickGuard::Guarded, &Self::onMenu},
    {"btnCreateSkin", ClickGuard::Guarded, &Self::onCreateSkin},
    {"btnDraw", ClickGuard::None, &Self::onDraw},
    {"btnMosaicDraw", ClickGuard::None, &Self::onMosaicDraw},
    {"btnFillColor", ClickGuard::None, &Self::onFillOrGetColor},
    {"btnGetColor", ClickGuard::None, &Self::onFillOrGetColor},
    {"btnClearColor", ClickGuard::None, &Self::onClearColor},
    {"btnSaveSkin", ClickGuard::Guarded, &Self::onSaveSkin},
    {"btnShowModule", ClickGuard::Guarded, &Self::onShowModule},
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
    {"btnReset", ClickGuard::Guarded, &Self::onReset},
};

// The face buttons in the order they are tested, with the side the live preview turns to.
struct FaceRow {
    UIButton* Self::*button;
    Face face;
    int rotate;
};
constexpr FaceRow kFaces[] = {
    {&Self::SurfaceFront, Face::Front, PlaneModuleRefreshLogic::ROTATE_FRONT},
    {&Self::SurfaceBack, Face::Back, PlaneModuleRefreshLogic::ROTATE_BACK},
    {&Self::SurfaceLeft, Face::Left, PlaneModuleRefreshLogic::ROTATE_LEFT},
    {&Self::SurfaceRight, Face::Right, PlaneModuleRefreshLogic::ROTATE_RIGHT},
    {&Self::SurfaceTop, Face::Top, PlaneModuleRefreshLogic::ROTATE_TOP},
    {&Self::SurfaceBottom, Face::Bottom, PlaneModuleRefreshLogic::ROTATE_BOTTOM},
};

// The three drawing tools: flag, size-panel controller, its opening transition and the mask.
struct ToolRow {
    bool* flag;
    const char* controller;
    const char* transition;
    UIController* Self::*col;
    UITransition* Self::*trans;
    GameObject* Self::*mask;
};
const ToolRow kTools[] = {
    {&Config::PLANE_DRAW, "c5", "brush_display", &Self::drawCol, &Self::TransDrawIn, &Self::MaskDraw},
    {&Config::PLANE_MOSAIC_DRAW, "c7", "mosaic_display", &Self::drawMosaicCol, &Self::TransMosaicDrawIn,
     &Self::MaskMosaicDraw},
    {&Config::PLANE_CLEAR_COLOR, "c6", "rubber_display", &Self::clearCol, &Self::TransClearIn,
     &Self::MaskClear},
};

// The three size panels: which Config size each sets from its buttons 1, 4 (else 9).
struct SizeBar {
    int* size;
    UIButton* Self::*one;
    UIButton* Self::*four;
    UIButton* Self::*nine;
};
constexpr SizeBar kSizeBars[] = {
    {&Config::PLANE_PAINT_SIZE, &Self::btnPaintSize1, &Self::btnPaintSize4, &Self::btnPaintSize9},
    {&Config::PLANE_PAINT_MOSAIC_SIZE, &Self::btnMosaicPaintSize1, &Self::btnMosaicPaintSize4,
     &Self::btnMosaicPaintSize9},
    {&Config::PLANE_CLEAR_SIZE, &Self::btnClearSize1, &Self::btnClearSize4, &Self::btnClearSize9},
};

// The masks placed at panel elements.
struct MaskRow {
    GameObject* Self::*mask;
    const char* element;
};
constexpr MaskRow kMasks[] = {
    {&Self::MaskLeft, "btnGetColor"},
    {&Self::MaskRight, "btnBack"},
    {&Self::MaskTop, "anchorMaskTop"},
    {&Self::MaskBottom, "anchorMaskBottom"},
    {&Self::MaskDraw, "anchorMaskDraw"},
    {&Self::MaskClear, "anchorMaskClear"},
    {&Self::MaskMosaicDraw, "anchorMaskMosaicDraw"},
};

// Depths (distance from the camera) of the flat layout's base layer, overlay layer and the live
// preview, which lies in front of the overlay layer. The overlay lies just in front of the base:
// under the perspective camera a layer one unit nearer would look 1.1 times larger, and its cells
// would no longer cover the base cells they belong to.
constexpr float kPlaneDepth = 10.0f;
constexpr float kClothDepth = 9.95f;
constexpr float kPreviewDepth = 8.0f;

std::string slotName(const char* prefix, int index) {
    return prefix + std::to_string(index + 1);
}

// The world point at `depth` under the middle of a panel element, through the main camera.
std::optional<Vector3> panelToWorld(const UIObject* element, float depth) {
    Camera* camera = Camera::main();
    const UIRoot& root = UIRoot::inst();
    if (!element || !camera || root.width() <= 0.0f || root.height() <= 0.0f) return std::nullopt;
    const float cx = element->rootX() + element->width() / 2.0f;
    const float cy = element->rootY() + element->height() / 2.0f;
    const float sx = cx / root.width() * static_cast<float>(Screen::width());
    const float sy = static_cast<float>(Screen::height()) * (1.0f - cy / root.height());
    return camera->ScreenToWorldPoint(Vector3(sx, sy, depth));
}

bool folderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}
}  // namespace

const UIContract& MainControlLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::SPLASH_ACTIVITY, {}};
        for (const auto& b : kButtonFields) c.controls.push_back({b.name, UIKind::Button});
        for (int i = 0; i < kFlatQuickColorCount; ++i) {
            c.controls.push_back({slotName("BtnColor", i), UIKind::Button});
            c.controls.push_back({slotName("QuickColor", i), UIKind::Graph});
        }
        c.controls.push_back({"ShowColor", UIKind::Graph});
        c.controls.push_back({"c1", UIKind::Controller});
        for (const auto& t : kTools) {
            c.controls.push_back({t.controller, UIKind::Controller});
            c.controls.push_back({t.transition, UIKind::Transition});
        }
        for (const char* anchor : {"anchorPlane", "anchorPreview"})
            c.controls.push_back({anchor, UIKind::Component});
        return c;
    }();
    return contract;
}

// --- Scene life cycle ---

void MainControlLogic::Awake() {
    // No window of the previous scene survives into this one.
    UIRoot& root = UIRoot::inst();
    while (root.numChildren() > 0) {
        auto window = root.GetChildShared(root.numChildren() - 1);
        window->Dispose();
        root.RemoveChild(window.get());
    }
    // The main panel exists before any behaviour of the scene starts: the flat views watch it.
    loadPackage();
    bindMainPanel();
}

void MainControlLogic::Start() {
    lookUpBehaviours();
    deactivateModels();
    openDatabase();
    // The start-up scenes ask the market for its categories and the identity; until they exist, here.
    InitAppInfoLogic::Instance()->getAppInfo();
    PlayerPrefs::SetInt(Config::OPEN_APP_TIMES,
                        PlayerPrefs::GetInt(Config::OPEN_APP_TIMES, Config::OPEN_APP_TIMES_DEFAULT) + 1);
    // The toolkit's click sounds follow the sound setting.
    UIConfig::SetButtonSound(Config::IS_OPEN_SOUND);
    if (drawCol) drawCol->SetSelectedIndex(1);
    if (btnSkinOrCloth) btnSkinOrCloth->SetSelected(!Config::IS_DRAW_SKIN_PLANE);
    bindClickHandlers();
    initQuickColor();
    placeFlatObjects();
    openByMark();
    CommonUtils::showAdsDialog();
    continueWithMark();
}

void MainControlLogic::lookUpBehaviours() {
    mainSteveModuleLogic = MainModule ? MainModule->GetComponent<MainModuleLogic>() : nullptr;
    mainAlexModuleLogic = MainAlexModule ? MainAlexModule->GetComponent<MainModuleLogic>() : nullptr;
    StevePartModuleDrawLogic =
        StevePartModule ? StevePartModule->GetComponent<PartModuleDrawLogic>() : nullptr;
    AlexPartModuleDrawLogic = AlexPartModule ? AlexPartModule->GetComponent<PartModuleDrawLogic>() : nullptr;
    if (flatObjects && !planeLayers) planeLayers.emplace(*flatObjects);
    if (!planeModules.planeSteveModuleRefreshLogic) planeModules.lookUpBehaviours();
    pointAtCurrentModel();
}

void MainControlLogic::deactivateModels() {
    for (GameObject* go : {MainModule, MainAlexModule, StevePartModule, AlexPartModule, PixelParent,
                           PixelClothParent, PlaneModule, PlaneAlexModule, PlayerPlaneRefresh,
                           PlayerAlexPlaneRefresh, SelectAlexModule, SelectSteveModule, ChangeSizeModule})
        setActive(go, false);
}

void MainControlLogic::openDatabase() {
    // A database that cannot be opened at all (an unwritable folder) is logged as an error: the scene
    // still builds, with no database for the windows that need one, and the error log handler, where
    // there is one, saves the skin being edited and ends the app, since nothing could be kept there.
    try {
        dataService = std::make_unique<DataService>(DataService::DATABASE_NAME);
        dataService->CreateDB();
    } catch (const std::exception& e) {
        dataService.reset();
        Debug::LogError(std::string("the local database could not be opened: ") + e.what());
    }
}

void MainControlLogic::loadPackage() {
    if (!UIPackage::HasPackage(PackageName)) UIPackage::AddPackage(PackagePath);
    UIRoot::inst().SetContentScaleFactor(720, 1280);
    if (loadingWindow_ || UIPackage::QmlUrl(PackageName, Config::LOADING).empty()) return;
    // Made now and shown only on demand.
    loadingWindow_ = createWindowByName(Config::LOADING);
}

void MainControlLogic::bindMainPanel() {
    if (mainActivity || UIPackage::QmlUrl(PackageName, Config::SPLASH_ACTIVITY).empty()) return;
    mainActivity = UIPackage::CreateObject(PackageName, Config::SPLASH_ACTIVITY);
    if (!mainActivity) return;
    mainActivity->MakeFullScreen();
    mainActivity->SetName(Config::MAIN_ACTIVITY);
    UIRoot::inst().SetLayerContent(UILayer::MainPanel, mainActivity);
    for (const auto& b : kButtonFields) this->*b.field = mainActivity->GetButton(b.name);
    for (int i = 0; i < kFlatQuickColorCount; ++i) {
        BtnColor[i] = mainActivity->GetButton(slotName("BtnColor", i));
        QuickColor[i] = mainActivity->GetGraph(slotName("QuickColor", i));
    }
    ShowColor = mainActivity->GetGraph("ShowColor");
    ButtonCol = mainActivity->GetController("c1");
    for (const auto& t : kTools) {
        this->*t.col = mainActivity->GetController(t.controller);
        this->*t.trans = mainActivity->GetTransition(t.transition);
    }
}

void MainControlLogic::bindClickHandlers() {
    if (!mainActivity) return;
    for (const auto& a : kActions) {
        UIButton* button = mainActivity->GetButton(a.name);
        if (!button) continue;
        button->onClick.Add(
            [this, a] { ThreeDClickGuard::Run(a.name, a.guard, [this, a] { (this->*a.action)(); }); });
    }
    for (int i = 0; i < kFlatQuickColorCount; ++i)
        if (BtnColor[i]) BtnColor[i]->onClick.Add([this, i] { onQuickColor(i); });
    for (const auto& f : kFaces)
        if (UIButton* button = this->*f.button) button->onClick.Add([this, face = f.face] { onFace(face); });
}

void MainControlLogic::placeFlatObjects() {
    if (!mainActivity) return;
    if (auto preview = panelToWorld(mainActivity->GetChild("anchorPreview"), kPreviewDepth))
        Config::refreshModulePosition = *preview;
    UIObject* plane = mainActivity->GetChild("anchorPlane");
    auto base = panelToWorld(plane, kPlaneDepth);
    auto cloth = panelToWorld(plane, kClothDepth);
    if (base && cloth) {
        Config::PlaneCenterPosition = Vector3(base->x, base->y, kPlaneDepth);
        Config::PlaneClothCenterPosition = Vector3(cloth->x, cloth->y, kClothDepth);
        if (flatObjects)
            PlaneDrawBuilder::Place(*flatObjects, Config::PlaneCenterPosition,
                                    Config::PlaneClothCenterPosition);
    }
    for (const auto& m : kMasks) {
        GameObject* mask = this->*m.mask;
        auto at = mask ? panelToWorld(mainActivity->GetChild(m.element), kPlaneDepth) : std::nullopt;
        if (at) mask->transform()->SetPosition(*at);
    }
}

void MainControlLogic::openByMark() {
    switch (Config::SCENES_SWITCH_MARK) {
        case Config::OPEN_PLANE_EDIT:
        case Config::OPEN_SPLASH:
            initPlaneEditor();
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            break;
        case Config::OPEN_MODULE_EDIT:
            // Without a handed skin (a start straight into the 3D editor) the editor opens on the
            // skin the flat editor would start with.
            if (!usableSkin(Config::CURRENT_3D_SKIN)) Config::CURRENT_3D_SKIN = startSkin();
            openThreeDEditor();
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            // TODO: show the tutorial when due, with the tutorial windows.
            break;
        case Config::OPEN_MODULE_PART_EDIT:
            if (!usableSkin(Config::CURRENT_3D_PART_SKIN)) Config::CURRENT_3D_PART_SKIN = startSkin();
            if (!ThreeDPartsActivityLogic::Open(*this)) initPlaneEditor();
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            break;
        default: {
            // No mark, or one that opens a window over the start screen (below): the flat editor.
            // Loading the skin marks the scene as started; the mark is kept for the window.
            const int mark = Config::SCENES_SWITCH_MARK;
            initPlaneEditor();
            Config::SCENES_SWITCH_MARK = mark;
            break;
        }
    }
}

std::shared_ptr<Texture2D> MainControlLogic::startSkin() {
    if (usableSkin(Config::CURRENT_PLANE_SKIN)) return Config::CURRENT_PLANE_SKIN;
    // An editing file that cannot be read as a skin gives way to the template.
    if (auto skin = TemplateSkinLoader::LoadSkinFile(Config::EDIT_SKIN_PATH())) {
        Config::IS_STEVE_SKIN = PlayerPrefs::GetString(Config::IS_STEVE_OR_ALEX) == Config::IS_STEVE;
        return skin;
    }
    Config::IS_STEVE_SKIN = true;
    return TemplateSkinLoader::Load("steve_64");
}

void MainControlLogic::initPlaneEditor() {
    setActive(PixelParent, true);
    setPlaneTexture2D(startSkin());
    showScoreWindowIfDue();
    // TODO: the tutorial, with its windows.
}

void MainControlLogic::showScoreWindowIfDue() {
    if (scoreWindowAsked_ || PlayerPrefs::GetInt(Config::OPEN_APP_TIMES, Config::OPEN_APP_TIMES_DEFAULT) != 5)
        return;
    scoreWindowAsked_ = true;
    if (UIPackage::QmlUrl(PackageName, Config::SCORE_WINDOW).empty()) return;
    auto window = UIPackage::CreateObject(PackageName, Config::SCORE_WINDOW);
    if (!window) return;
    window->MakeFullScreen();
    window->gameObject()->AddComponent<ScoreWindowLogic>();
    window->SetName(Config::SCORE_WINDOW);
    putGuideGComponent(Config::SCORE_WINDOW, window);
    ShowGComponent(window);
}

void MainControlLogic::continueWithMark() {
    switch (Config::SCENES_SWITCH_MARK) {
        case Config::OPEN_MY_SKIN:
            // TODO: refresh the list once the My Skins window exists.
            openWindowByName(Config::MY_SKINS);
            break;
        case Config::OPEN_FEEDBACK:
            openWindowByName(Config::FEEDBACK);
            break;
        case Config::OPEN_TO_HD:
            openWindowByName(Config::CHANGE_SIZE);
            setActive(ChangeSizeModule, true);
            break;
        default:
            break;
    }
}

void MainControlLogic::openThreeDEditor() {
    auto window = openWindowByName(Config::THREE_D_ACTIVITY);
    if (!window) return;
    if (auto* logic = window->gameObject()->GetComponent<ThreeDActivityLogic>())
        logic->setMainModuleTexture2D();
}

void MainControlLogic::OnDestroy() {
    // The windows' behaviours go with the scene, so their windows go too: a window left on the UI
    // root would still take clicks for handlers that no longer exist.
    for (auto* table : {&componentHashTable, &guideHashtable})
        for (auto& [name, window] : *table)
            if (window) window->Dispose();
    componentHashTable.clear();
    guideHashtable.clear();
    loadingWindow_.reset();
    if (mainActivity) {
        if (UIRoot::inst().layerContent(UILayer::MainPanel) == mainActivity.get())
            UIRoot::inst().SetLayerContent(UILayer::MainPanel, nullptr);
        mainActivity->Dispose();
        mainActivity.reset();
    }
}

// --- Each frame ---

void MainControlLogic::Update() {
    switchTopWindowObjects();
    readToolButtons();
    pointAtCurrentModel();
}

void MainControlLogic::switchTopWindowObjects() {
    UIRoot& root = UIRoot::inst();
    const UIComponent* top = root.topWindow();
    if (top && MainModule) {
        const bool shown = top == find(componentHashTable, Config::THREE_D_ACTIVITY).get();
        setActive(MainModule, shown && Config::IS_STEVE_SKIN);
        setActive(MainAlexModule, shown && !Config::IS_STEVE_SKIN);
    }
    if (top && StevePartModule) {
        const bool shown = top == find(componentHashTable, Config::THREE_D_PART_ACTIVITY).get();
        setActive(StevePartModule, shown && Config::IS_STEVE_SKIN);
        setActive(AlexPartModule, shown && !Config::IS_STEVE_SKIN);
    }
    if (!PixelParent) return;
    const bool flatShown = top == nullptr;
    // A scene that opened on a 3D screen gives the flat editor its skin when it first shows. That
    // screen may have taken every window off to leave for the scene preview, with the mark set
    // that brings it back: the mark stays.
    if (flatShown && planeLayers && !planeLayers->getPlaneEditTexture2D()) {
        const int mark = Config::SCENES_SWITCH_MARK;
        initPlaneEditor();
        Config::SCENES_SWITCH_MARK = mark;
    }
    setActive(MaskBottom, flatShown);
    setActive(PixelParent, flatShown);
    setActive(PixelClothParent, flatShown && !Config::IS_DRAW_SKIN_PLANE);
    if (flatShown) {
        if (mainActivity) mainActivity->SetVisible(true);
        // The body-part models too: a screen that takes every window off at once (the scene
        // preview button) would otherwise leave its part model over the flat layout.
        for (GameObject* model : {MainModule, MainAlexModule, StevePartModule, AlexPartModule})
            setActive(model, false);
    }
    if (planeLayers) planeLayers->updateFrames(!flatShown);
    planeModules.Update(flatShown);
}

void MainControlLogic::readToolButtons() {
    if (btnFillColor) Config::PLANE_FILL_COLOR = btnFillColor->selected();
    if (btnGetColor) Config::PLANE_GET_COLOR = btnGetColor->selected();
    for (const auto& bar : kSizeBars) {
        UIButton* one = this->*bar.one;
        UIButton* four = this->*bar.four;
        UIButton* nine = this->*bar.nine;
        if (!one || !four || !nine) continue;
        *bar.size = one->selected() ? 1 : four->selected() ? 4 : 9;
    }
}

void MainControlLogic::pointAtCurrentModel() {
    mainModuleLogic = Config::IS_STEVE_SKIN ? mainSteveModuleLogic : mainAlexModuleLogic;
    // Part models assigned after the start are followed.
    for (auto [model, view] : {std::pair{StevePartModule, &StevePartModuleDrawLogic},
                               std::pair{AlexPartModule, &AlexPartModuleDrawLogic}})
        if (model && (!*view || (*view)->gameObject() != model))
            *view = model->GetComponent<PartModuleDrawLogic>();
    PartModuleDrawLogic* part = Config::IS_STEVE_SKIN ? StevePartModuleDrawLogic : AlexPartModuleDrawLogic;
    partModuleDrawLogic = part;
}

// --- The flat editor ---

void MainControlLogic::setPlaneTexture2D(std::shared_ptr<Texture2D> texture) {
    if (!texture) return;
    Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
    if (planeLayers) {
        planeLayers->loadSkin(texture);
        resetPlaneSacleAndPosition();
    }
    for (const auto& f : kFaces)
        if (UIButton* button = this->*f.button) button->SetSelected(f.face == Face::Front);
    RefreshPlane();
    for (int i = 0; i < kFlatQuickColorCount; ++i) {
        if (QuickColor[i]) QuickColor[i]->SetColor(CommonUtils::loadQuickColor(i + 1));
        if (BtnColor[i]) BtnColor[i]->SetSelected(i == 0);
    }
    setPaintColor(CommonUtils::loadQuickColor(1));
    if (btnDraw) btnDraw->SetSelected(true);
    selectTools(true, false, false);
    pointAtCurrentModel();
    planeModules.loadLivePreview(texture);
}

void MainControlLogic::RefreshPlane() {
    for (const auto& f : kFaces) {
        UIButton* button = this->*f.button;
        if (!button || !button->selected()) continue;
        if (auto face = PlaneDrawLayers::FaceOf(Config::CURRENT_SHOW_PLANE_PART, f.face))
            CurrentSelectSkinPart = *face;
    }
    if (planeLayers) planeLayers->showFace(CurrentSelectSkinPart);
}

void MainControlLogic::SynchronizeSkinAndCloth() {
    if (!planeLayers) return;
    auto texture = planeLayers->SynchronizeSkinAndCloth();
    if (auto* preview = planeModules.currentLivePreview(); preview && texture)
        preview->setTextureSkin(texture);
}

void MainControlLogic::resetPlaneSacleAndPosition() {
    if (planeLayers) planeLayers->resetPlaneSacleAndPosition();
}

std::shared_ptr<Texture2D> MainControlLogic::getPlaneEditTexture2D() const {
    return planeLayers ? planeLayers->getPlaneEditTexture2D() : nullptr;
}

namespace {
// Selecting a tool opens its size panel (sliding it in unless it is open already) and shows its
// mask; deselecting closes the panel and hides the mask.
void switchTool(Self& self, const ToolRow& row, bool selected) {
    *row.flag = selected;
    UIController* col = self.*row.col;
    if (selected) {
        if (col && col->selectedIndex() == 1) return;
        if (col) col->SetSelectedIndex(1);
        if (UITransition* in = self.*row.trans) in->Play();
    } else if (col) {
        col->SetSelectedIndex(0);
    }
    setActive(self.*row.mask, selected);
}
}  // namespace

void MainControlLogic::updateDrawSelected(bool selected) {
    switchTool(*this, kTools[0], selected);
}
void MainControlLogic::updateMosaicDrawSelected(bool selected) {
    switchTool(*this, kTools[1], selected);
}
void MainControlLogic::updateClearSelected(bool selected) {
    switchTool(*this, kTools[2], selected);
}

void MainControlLogic::selectTools(bool draw, bool mosaic, bool clear) {
    updateDrawSelected(draw);
    updateMosaicDrawSelected(mosaic);
    updateClearSelected(clear);
}

void MainControlLogic::save() {
    if (auto texture = getPlaneEditTexture2D()) CommonUtils::saveEditingSkin(*texture);
}

bool MainControlLogic::guardPasses() {
    return ThreeDClickGuard::Passes(ClickGuard::Guarded);
}

// --- Click handlers of the main panel ---

void MainControlLogic::onMenu() {
    save();
    // TODO: load the menu scene once it exists.
}

void MainControlLogic::onCreateSkin() {
    // TODO: the new-character window comes with its issue; opening by name does nothing until then.
    openWindowByName(Config::NEW_CHARACTER);
    save();
}

void MainControlLogic::onDraw() {
    selectTools(true, false, false);
    save();
}

void MainControlLogic::onMosaicDraw() {
    selectTools(false, true, false);
    save();
}

void MainControlLogic::onFillOrGetColor() {
    // The fill and picker flags themselves are the buttons' selection, read every frame.
    selectTools(false, false, false);
    save();
}

void MainControlLogic::onClearColor() {
    selectTools(false, false, true);
    save();
}

void MainControlLogic::onSaveSkin() {
    // TODO: the export windows come with their issue; opening by name does nothing until then.
    Config::EXPORT_EDIT_SKIN = getPlaneEditTexture2D();
    const bool gameFolder = folderExists(Config::PE_MC_SKIN_DIR) || folderExists(Config::PE_MC_SKIN_NEW_DIR);
    if (gameFolder && CommonUtils::getAndroidSdkVersion() < 30)
        ExportSkinWithMc();
    else
        ExportSkinNoMc();
}

void MainControlLogic::onShowModule() {
    openWindowByName(Config::SHOW_PLANE_MODULE);
    showHidePlaneModule(true, getPlaneEditTexture2D());
    save();
}

void MainControlLogic::onSkinMarket() {
    save();
    Config::SCENES_SWITCH_MARK = Config::OPEN_PLANE_EDIT;
    // A build without the market scene stays here: loading a missing scene is an error.
    if (SceneManager::HasScene(Config::SCENE_SKIN_MARKET)) SceneManager::LoadScene(Config::SCENE_SKIN_MARKET);
}

void MainControlLogic::onSelected() {
    if (auto window = openWindowByName(Config::MODULE_PARTS_PLANE))
        if (auto* chooser = window->gameObject()->GetComponent<ModulePartsPlaneLogic>())
            chooser->isPlaneDraw(true);
    save();
}

void MainControlLogic::onBack() {
    if (planeLayers) planeLayers->lastStep();
}

void MainControlLogic::onNext() {
    if (planeLayers) planeLayers->nextStep();
}

void MainControlLogic::onSkinScenes() {
    auto texture = getPlaneEditTexture2D();
    if (!texture) return;
    Config::CURRENT_PLANE_SKIN = texture;
    save();
    CommonUtils::saveTexture2DToMale(*texture, Config::IS_STEVE_SKIN);
    CommonUtils::showPreviewSkin(Config::IS_STEVE_SKIN);
}

void MainControlLogic::onColorDisk() {
    Config::COLOR_PANEL_IS_SHOW = true;
    setActive(colorPanel, true);
    save();
}

void MainControlLogic::onQuickColor(int index) {
    if (Config::PLANE_CLEAR_COLOR) {
        selectTools(true, false, false);
        if (btnDraw) btnDraw->SetSelected(true);
    }
    setPaintColor(CommonUtils::loadQuickColor(index + 1));
}

void MainControlLogic::onFace(Face face) {
    RefreshPlane();
    for (const auto& f : kFaces)
        if (f.face == face)
            if (auto* preview = planeModules.currentLivePreview()) preview->refreshRotate(f.rotate);
}

void MainControlLogic::onShare() {
    CommonUtils::showShareDialog();
    save();
}

void MainControlLogic::onSwitchEditModule() {
    // The editing file follows the skin from screen to screen, so leaving one loses nothing.
    save();
    SwitchEditModeLogic::Open(*this, getPlaneEditTexture2D(), SwitchEditModeLogic::OPEN_FROM_PLANE);
}

void MainControlLogic::onSetting() {
    openWindowByName(Config::SETTING);
}

void MainControlLogic::onSkinOrCloth() {
    Config::IS_DRAW_SKIN_PLANE = !Config::IS_DRAW_SKIN_PLANE;
    setActive(PixelClothParent, !Config::IS_DRAW_SKIN_PLANE);
    if (btnSkinOrCloth) btnSkinOrCloth->SetSelected(!Config::IS_DRAW_SKIN_PLANE);
    // The layers show the face again after taking the texture over.
    SynchronizeSkinAndCloth();
    if (auto* preview = planeModules.currentLivePreview()) preview->RefreshModulePartShowOrHide();
    if (ButtonCol) ButtonCol->SetSelectedIndex(0);
    if (btnDraw) btnDraw->SetSelected(true);
    selectTools(true, false, false);
}

void MainControlLogic::onReset() {
    resetPlaneSacleAndPosition();
}

// --- Preview models, the body-part editor's host, the switch window ---

void MainControlLogic::showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) {
    planeModules.showHidePlaneModule(*this, isShow, std::move(texture));
}

void MainControlLogic::setPlaneModuleRotate(int rotate) {
    planeModules.setPlaneModuleRotate(rotate);
}

void MainControlLogic::resetModuleRotate() {
    planeModules.resetModuleRotate();
}

void MainControlLogic::openPartChooser() {
    auto window = openWindowByName(Config::MODULE_PARTS_PLANE);
    if (!window) return;
    if (auto* chooser = window->gameObject()->GetComponent<ModulePartsPlaneLogic>()) {
        chooser->isPlaneDraw(false);
        chooser->ResetSelected();
    }
}

UIObject* MainControlLogic::getMainActivityUI() const {
    return mainActivity.get();
}

void MainControlLogic::openSwitchWindow(std::shared_ptr<Texture2D> texture, SwitchWindowHost::From from) {
    if (texture) CommonUtils::saveEditingSkin(*texture);
    SwitchEditModeLogic::Open(*this, std::move(texture),
                              from == SwitchWindowHost::From::ThreeD
                                  ? SwitchEditModeLogic::OPEN_FROM_3D
                                  : SwitchEditModeLogic::OPEN_FROM_3D_PART);
}

bool MainControlLogic::saveCurrentWork() {
    // The topmost editor screen holds the skin being edited; with none on the root, the flat one.
    std::shared_ptr<Texture2D> texture;
    UIRoot& root = UIRoot::inst();
    for (int k = root.numChildren() - 1; k >= 0 && !texture; --k) {
        UIComponent* window = root.GetChildAt(k);
        if (window == getGComponentByName(Config::THREE_D_ACTIVITY).get()) {
            if (auto* logic = window->gameObject()->GetComponent<ThreeDActivityLogic>())
                texture = logic->get3DEditTexture2D();
            break;
        }
        if (window == getGComponentByName(Config::THREE_D_PART_ACTIVITY).get()) {
            if (auto* logic = window->gameObject()->GetComponent<ThreeDPartsActivityLogic>())
                texture = logic->get3DEditTexture2D();
            break;
        }
    }
    if (!texture) texture = getPlaneEditTexture2D();
    if (!texture) return false;
    CommonUtils::saveEditingSkin(*texture);
    return true;
}

// --- Window registry ---

std::shared_ptr<UIComponent> MainControlLogic::getGComponentByName(const std::string& name) const {
    return find(componentHashTable, name);
}

void MainControlLogic::putGComponent(const std::string& name, std::shared_ptr<UIComponent> window) {
    componentHashTable.try_emplace(name, std::move(window));
}

void MainControlLogic::removeGComponent(const std::string& name) {
    componentHashTable.erase(name);
}

std::shared_ptr<UIComponent> MainControlLogic::getGuideGComponent(const std::string& name) const {
    return find(guideHashtable, name);
}

void MainControlLogic::putGuideGComponent(const std::string& name, std::shared_ptr<UIComponent> window) {
    guideHashtable.try_emplace(name, std::move(window));
}

void MainControlLogic::removeGuideGComponent(const std::string& name) {
    guideHashtable.erase(name);
}

void MainControlLogic::ShowGComponent(const std::shared_ptr<UIComponent>& window) {
    UIRoot::inst().AddChild(window);
}

void MainControlLogic::HideGComponent(const UIComponent* window) {
    UIRoot::inst().RemoveChild(window);
}

void MainControlLogic::HideAll() {
    UIRoot::inst().RemoveChildren();
}

void MainControlLogic::showLoading(bool isLoading) {
    if (!loadingWindow_) return;
    ShowGComponent(loadingWindow_);
    auto* logic = loadingWindow_->gameObject()->GetComponent<LoadingLogic>();
    if (!logic) return;
    if (isLoading)
        logic->showLoading();
    else
        logic->showUploading();
}

void MainControlLogic::hideLoading() {
    if (loadingWindow_) HideGComponent(loadingWindow_.get());
}

std::shared_ptr<UIComponent> MainControlLogic::createWindowByName(const std::string& name) {
    if (auto window = getGComponentByName(name)) return window;
    if (!UIPackage::HasPackage(PackageName)) loadPackage();
    if (UIPackage::QmlUrl(PackageName, name).empty()) {
        Debug::LogWarning("window not in the UI package yet: " + name);
        return nullptr;
    }
    auto window = UIPackage::CreateObject(PackageName, name);
    if (!window) return nullptr;
    window->MakeFullScreen();
    window->SetName(name);
    const WindowEntry* entry = Config::FindWindow(name);
    const std::string_view logic = entry ? entry->logicFor(SceneKind::Editor) : std::string_view{};
    if (!logic.empty() && !EditorWindowBehaviours::AttachTo(logic, *window->gameObject()))
        Debug::LogWarning("window " + name + " opens without its behaviour " + std::string(logic) + " yet");
    putGComponent(name, window);
    return window;
}

std::shared_ptr<UIComponent> MainControlLogic::openWindowByName(const std::string& name) {
    auto window = createWindowByName(name);
    if (window) ShowGComponent(window);
    return window;
}

// --- Screens ---

void MainControlLogic::hideOrShowMainActivity(bool isShow) {
    if (mainActivity) mainActivity->SetVisible(isShow);
}

void MainControlLogic::ExportSkinWithMc() {
    openWindowByName(Config::EXPORT_CHARACTER);
}

void MainControlLogic::ExportSkinNoMc() {
    openWindowByName(Config::EXPORT_CHARACTER_NO_MC);
}

void MainControlLogic::modulePartShowOrHide() {
    pointAtCurrentModel();
    if (mainModuleLogic) mainModuleLogic->modulePartShowOrHide();
}

// --- Quick colours of the flat editor ---

void MainControlLogic::initQuickColor() {
    if (PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT) ==
        Config::FIRST_TIME_DEFAULT)
        CommonUtils::setDefaultQuickColor();
    for (int i = 0; i < kFlatQuickColorCount; ++i)
        if (QuickColor[i]) QuickColor[i]->SetColor(CommonUtils::loadQuickColor(i + 1));
    setPaintColor(CommonUtils::loadQuickColor(1));
}

void MainControlLogic::setQuickColor(const Color& colorValue) {
    for (int i = 0; i < kFlatQuickColorCount; ++i) {
        if (!BtnColor[i] || !BtnColor[i]->selected()) continue;
        if (QuickColor[i]) QuickColor[i]->SetColor(colorValue);
        CommonUtils::saveColor(Config::QUICK_COLOR_KEYS()[i], colorValue);
    }
    setPaintColor(colorValue);
}

void MainControlLogic::linkColorBtnToDraw() {
    if (!Config::PLANE_CLEAR_COLOR) return;
    selectTools(true, false, false);
    if (btnDraw) btnDraw->SetSelected(true);
}

void MainControlLogic::setPaintColor(const Color& color) {
    if (planeLayers) planeLayers->setPaintColor(color);
    if (ShowColor) ShowColor->SetColor(color);
}

// --- Forwarding ---

std::optional<std::string> MainControlLogic::topWindowName() const {
    const UIComponent* top = UIRoot::inst().topWindow();
    if (!top) return std::nullopt;
    return top->name();
}

void MainControlLogic::DrawPlane(bool isTap) {
    if (planeLayers) planeLayers->DrawPlane(isTap);
}

void MainControlLogic::onEndPlaneLongPressed() {
    if (planeLayers) planeLayers->onEndPlaneLongPressed();
}

void MainControlLogic::RefreshModuleMesh() {
    for (MainModuleLogic* view : {mainSteveModuleLogic, mainAlexModuleLogic})
        if (view) view->refreshMeshState();
}

void MainControlLogic::RefreshModuleParteMesh() {
    for (PartModuleDrawLogic* view : {StevePartModuleDrawLogic, AlexPartModuleDrawLogic})
        if (view) view->refreshMeshState();
}

void MainControlLogic::RefreshPlaneMesh() {
    if (planeLayers) planeLayers->RefreshPlaneMesh();
}

void MainControlLogic::RefreshAllMeshState() {
    RefreshModuleMesh();
    RefreshModuleParteMesh();
    RefreshPlaneMesh();
}

QuickColorTarget* MainControlLogic::quickColorTarget(std::string_view windowName) {
    auto window = find(componentHashTable, windowName);
    return window ? window->gameObject()->GetComponent<QuickColorTarget>() : nullptr;
}

NetWorkUtil::HeaderTable MainControlLogic::getRequestHead() const {
    return {{Config::HASH, std::to_string(Config::SIGN)}, {Config::PACKAGE_NAME, Config::APP_PACKAGE_NAME}};
}

void MainControlLogic::playAudioSource() {
    if (Config::IS_OPEN_SOUND) EditorSound::Play();
}
