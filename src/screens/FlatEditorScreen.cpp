/*
 * Ties the flat editor's panel to the two flat layers, the tool bar and the live preview. Constant
 * tables list the panel's buttons, face buttons and anchors; the contract and the field bindings
 * are built from them, and the click handlers from the two button tables. Awake creates and binds
 * the panel, then startScreen finds the scene objects, hides them, connects clicks and places the
 * layout. A skin enters through setPlaneTexture2D and leaves through getPlaneEditTexture2D for the
 * preview model and the scene preview. Which layer shows depends on the shared flag
 * Config::IS_DRAW_SKIN_PLANE.
 */
#include "screens/FlatEditorScreen.h"

#include <string>
#include <utility>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneModuleRefreshLogic.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/SwipeGesture.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "screens/ModulePartsPlaneLogic.h"
#include "screens/ThreeDScreenHost.h"
#include "views3d/PartModuleHost.h"

namespace {
using Self = FlatEditorScreen;
using Face = PlaneDrawLayers::FaceButton;

// Compares before setting because showFlatLayout calls this each frame; an object already in the
// wanted state is left alone, and a null one is skipped.
void setActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

// The flat editor's tool bar: its flags and sizes, seven quick colours, the flat layer switch, the
// flat skin handed to other scenes and the mark back to this screen.
constexpr EditorToolBar::ToolSettings kTools = {&Config::PLANE_DRAW,
                                                &Config::PLANE_MOSAIC_DRAW,
                                                &Config::PLANE_CLEAR_COLOR,
                                                &Config::PLANE_FILL_COLOR,
                                                &Config::PLANE_GET_COLOR,
                                                &Config::PLANE_PAINT_SIZE,
                                                &Config::PLANE_PAINT_MOSAIC_SIZE,
                                                &Config::PLANE_CLEAR_SIZE};
// Both tables hand over addresses of the Config fields, so the tool bar works on the live values;
// only the colour count and the two marks are passed by value.
constexpr EditorToolBar::ScreenSettings kBar = {Self::kQuickColorCount, &Config::IS_DRAW_SKIN_PLANE,
                                                &Config::CURRENT_PLANE_SKIN, Config::OPEN_PLANE_EDIT,
                                                SwitchWindowHost::From::Flat};

// The panel's own buttons beside the tool bar, with what each does and how its clicks are filtered.
struct ButtonRow {
    const char* name;
    // A pointer to member lets the table exist before any screen does; `this->*field` applies it
    // to one instance.
    UIButton* Self::*field;
    ClickGuard guard;
    void (Self::*action)();
};
// A row here is enough for a new button: Bindings() puts it into the contract and fills the field,
// and bindClicks() attaches the action.
constexpr ButtonRow kButtons[] = {
    {"btnShowModule", &Self::btnShowModule, ClickGuard::Guarded, &Self::onShowModule},
    {"btnSelected", &Self::btnSelected, ClickGuard::Guarded, &Self::onSelected},
    {"btnSkinScenes", &Self::btnSkinScenes, ClickGuard::Guarded, &Self::onSkinScenes},
    {"btnReset", &Self::btnReset, ClickGuard::Guarded, &Self::onReset},
};

// The face buttons in the order they are tested, with the side the live preview turns to.
struct FaceRow {
    const char* name;
    UIButton* Self::*button;
    Face face;
    int rotate;
};
// The order matters in RefreshPlane, where a later selected row overrides an earlier one. The
// rotation is used only by onFace.
constexpr FaceRow kFaces[] = {
    {"SurfaceFront", &Self::SurfaceFront, Face::Front, PlaneModuleRefreshLogic::ROTATE_FRONT},
    {"SurfaceBack", &Self::SurfaceBack, Face::Back, PlaneModuleRefreshLogic::ROTATE_BACK},
    {"SurfaceLeft", &Self::SurfaceLeft, Face::Left, PlaneModuleRefreshLogic::ROTATE_LEFT},
    {"SurfaceRight", &Self::SurfaceRight, Face::Right, PlaneModuleRefreshLogic::ROTATE_RIGHT},
    {"SurfaceTop", &Self::SurfaceTop, Face::Top, PlaneModuleRefreshLogic::ROTATE_TOP},
    {"SurfaceBottom", &Self::SurfaceBottom, Face::Bottom, PlaneModuleRefreshLogic::ROTATE_BOTTOM},
};

// The empty places of the panel that mark where the scene objects go.
struct AnchorRow {
    const char* name;
    UIObject* Self::*field;
};
constexpr AnchorRow kAnchors[] = {
    {"anchorPlane", &Self::anchorPlane},
    {"anchorPreview", &Self::anchorPreview},
    {"anchorMaskTop", &Self::anchorMaskTop},
    {"anchorMaskBottom", &Self::anchorMaskBottom},
    {"anchorMaskDraw", &Self::anchorMaskDraw},
    {"anchorMaskClear", &Self::anchorMaskClear},
    {"anchorMaskMosaicDraw", &Self::anchorMaskMosaicDraw},
};

// Depths (distance from the camera) of the flat layout's base layer, overlay layer and the live
// preview, which lies in front of the overlay layer. The overlay lies just in front of the base:
// under the perspective camera a layer one unit nearer would look 1.1 times larger, and its cells
// would no longer cover the base cells they belong to.
constexpr float kPlaneDepth = 10.0f;
// The scale difference to the base is 10 / 9.95, about 1.005, so a cell stays practically the size
// of the one behind it.
constexpr float kClothDepth = 9.95f;
constexpr float kPreviewDepth = 8.0f;

// The world point at `depth` under the middle of a panel element, through the main camera.
std::optional<Vector3> panelToWorld(const UIObject* element, float depth) {
    Camera* camera = Camera::main();
    const UIRoot& root = UIRoot::inst();
    // A missing element or camera, or a root without a size, gives no point, and callers then
    // leave the object where it is. The size check also keeps the divisions below from dividing by
    // zero.
    if (!element || !camera || root.width() <= 0.0f || root.height() <= 0.0f) return std::nullopt;
    const float cx = element->rootX() + element->width() / 2.0f;
    const float cy = element->rootY() + element->height() / 2.0f;
    const float sx = cx / root.width() * static_cast<float>(Screen::width());
    // Panel y grows downwards and screen y upwards, hence the flip. With a 1000 x 2000 root on a
    // 500 x 1000 screen, a middle at (250, 500) becomes sx = 125 and sy = 1000 * (1 - 0.25) = 750.
    const float sy = static_cast<float>(Screen::height()) * (1.0f - cy / root.height());
    return camera->ScreenToWorldPoint(Vector3(sx, sy, depth));
}
}  // namespace

// The tool bar receives this screen while members declared after it, such as the buttons and
// anchors, are not yet initialised, so its constructor must not call back into the screen.
FlatEditorScreen::FlatEditorScreen() : toolBar(*this, kTools, kBar) {}

// Defined here rather than in the header because the unique_ptr to SwipeGesture needs the complete
// type to delete it, and the header only forward-declares it.
FlatEditorScreen::~FlatEditorScreen() = default;

const UIBindingTable<FlatEditorScreen>& FlatEditorScreen::Bindings() {
    // Built on the first call and then shared, so Contract() and bindMainPanel() work from the
    // same list of names.
    static const UIBindingTable<FlatEditorScreen> table = [] {
        UIBindingTable<FlatEditorScreen> t;
        for (const ButtonRow& b : kButtons) t.Add(b.name, b.field);
        for (const FaceRow& f : kFaces) t.Add(f.name, f.button);
        for (const AnchorRow& a : kAnchors) t.Add(a.name, a.field);
        return t;
    }();
    return table;
}

const UIContract& FlatEditorScreen::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::SPLASH_ACTIVITY, {}};
        EditorToolBar::AddTo(c, kQuickColorCount);
        Bindings().AddTo(c);
        return c;
    }();
    return contract;
}

// --- Life cycle ---

void FlatEditorScreen::Awake() {
    // The main panel exists before any behaviour of the scene starts.
    bindMainPanel();
}

void FlatEditorScreen::bindMainPanel() {
    // A second call keeps the existing panel, and a package without this panel leaves mainActivity
    // null, which the later steps check for.
    if (mainActivity || UIPackage::QmlUrl(Config::UI_PACKAGE, Config::SPLASH_ACTIVITY).empty()) return;
    mainActivity = UIPackage::CreateObject(Config::UI_PACKAGE, Config::SPLASH_ACTIVITY);
    if (!mainActivity) return;
    mainActivity->MakeFullScreen();
    mainActivity->SetName(Config::MAIN_ACTIVITY);
    UIRoot::inst().SetLayerContent(UILayer::MainPanel, mainActivity);
    toolBar.bind(*mainActivity);
    Bindings().Bind(*this, *mainActivity);
    // The gesture gets a raw pointer to the panel, so OnDestroy disposes of it before the panel
    // goes.
    panelSwipe = std::make_unique<SwipeGesture>(mainActivity.get());
    panelSwipe->onMove.Add([this](float, float) { onPanelSwipeMove(); });
    panelSwipe->onEnd.Add([this] { onPanelSwipeEnd(); });
}

void FlatEditorScreen::Start() {
    startScreen();
}

void FlatEditorScreen::startScreen() {
    // Both the controller and Start() call this; whichever comes first does the work, and the flag
    // is set before any step runs.
    if (started_) return;
    started_ = true;
    mainControlLogic = GetComponent<ThreeDScreenHost>();
    // The layers are built over the scene's flat objects, so without those planeLayers stays empty
    // and the painting calls below do nothing.
    if (flatObjects && !planeLayers) planeLayers.emplace(*flatObjects);
    if (!planeModules.planeSteveModuleRefreshLogic) planeModules.lookUpBehaviours();
    // The layout stays hidden until open() or showFlatLayout(true) activates it.
    for (GameObject* go :
         {pixelParent(), pixelClothParent(), planeModules.PlaneModule, planeModules.PlaneAlexModule,
          planeModules.PlayerPlaneRefresh, planeModules.PlayerAlexPlaneRefresh})
        setActive(go, false);
    if (mainControlLogic) toolBar.setHost(*mainControlLogic);
    if (toolBar.drawCol) toolBar.drawCol->SetSelectedIndex(1);
    toolBar.showLayerButton();
    bindClicks();
    toolBar.initQuickColor();
    placeFlatObjects();
}

void FlatEditorScreen::bindClicks() {
    // onShowModule and onSelected use mainControlLogic without a check. They can rely on it
    // because their clicks are connected only when the host was found.
    if (!mainActivity || !mainControlLogic) return;
    toolBar.bindClicks();
    for (const ButtonRow& b : kButtons)
        EditorToolBar::BindClick(this->*b.field, b.name, b.guard, [this, b] { (this->*b.action)(); });
    // Face clicks are bound unfiltered, unlike the guarded buttons above. The handler keeps its
    // own copy of the face, so it does not depend on the loop variable.
    for (const FaceRow& f : kFaces)
        EditorToolBar::BindClick(this->*f.button, f.name, ClickGuard::None,
                                 [this, face = f.face] { onFace(face); });
}

void FlatEditorScreen::placeFlatObjects() {
    if (!mainActivity) return;
    // The preview position is stored on its own, so it is updated even if the layout's anchor is
    // missing.
    if (auto preview = panelToWorld(anchorPreview, kPreviewDepth)) Config::refreshModulePosition = *preview;
    auto base = panelToWorld(anchorPlane, kPlaneDepth);
    // The anchor is converted once per depth because a perspective view spreads points with
    // distance. With the camera at x = 0, a point at x = 2.0 on the base needs x = 1.99 on the
    // overlay to appear at the same spot.
    auto cloth = panelToWorld(anchorPlane, kClothDepth);
    if (base && cloth) {
        // Only x and y come from the conversion; z is the depth constant itself. The two agree
        // when the camera stands at z = 0 and looks along +z, which this layout presupposes.
        Config::PlaneCenterPosition = Vector3(base->x, base->y, kPlaneDepth);
        Config::PlaneClothCenterPosition = Vector3(cloth->x, cloth->y, kClothDepth);
        if (flatObjects)
            PlaneDrawBuilder::Place(*flatObjects, Config::PlaneCenterPosition,
                                    Config::PlaneClothCenterPosition);
    }
    // The masks at panel elements: beside the picker, beside undo, at the edges and at the tools.
    const std::pair<GameObject*, const UIObject*> masks[] = {
        {MaskLeft, toolBar.btnGetColor},
        {MaskRight, toolBar.btnBack},
        {MaskTop, anchorMaskTop},
        {MaskBottom, anchorMaskBottom},
        {toolBar.MaskDraw, anchorMaskDraw},
        {toolBar.MaskClear, anchorMaskClear},
        {toolBar.MaskMosaicDraw, anchorMaskMosaicDraw},
    };
    for (const auto& [mask, element] : masks) {
        // A missing mask or panel element yields no point, and that mask keeps the position it had
        // in the scene.
        auto at = mask ? panelToWorld(element, kPlaneDepth) : std::nullopt;
        if (at) mask->transform()->SetPosition(*at);
    }
}

void FlatEditorScreen::Update() {
    toolBar.readToolBar();
}

void FlatEditorScreen::OnDestroy() {
    if (panelSwipe) panelSwipe->Dispose();
    if (!mainActivity) return;
    // The layer is cleared only while it still holds this panel, so a panel that has since taken
    // its place stays up.
    if (UIRoot::inst().layerContent(UILayer::MainPanel) == mainActivity.get())
        UIRoot::inst().SetLayerContent(UILayer::MainPanel, nullptr);
    mainActivity->Dispose();
    mainActivity.reset();
}

// --- Showing the screen ---

void FlatEditorScreen::open(std::shared_ptr<Texture2D> texture) {
    // Activated first and regardless of the texture; with a null texture the layout appears but no
    // skin is loaded.
    setActive(pixelParent(), true);
    setPlaneTexture2D(std::move(texture));
}

void FlatEditorScreen::showFlatLayout(bool shown) {
    setActive(MaskBottom, shown);
    setActive(pixelParent(), shown);
    // The overlay shows only while it is the painted layer: with IS_DRAW_SKIN_PLANE true, its
    // parent stays off even when the screen is shown.
    setActive(pixelClothParent(), shown && !Config::IS_DRAW_SKIN_PLANE);
    // This only ever turns the panel on. Hiding it is left to hideOrShowMainActivity, so passing
    // false here does not make the panel disappear.
    if (shown && mainActivity) mainActivity->SetVisible(true);
    if (planeLayers) planeLayers->updateFrames(!shown);
    planeModules.Update(shown);
}

void FlatEditorScreen::hideOrShowMainActivity(bool isShow) {
    if (mainActivity) mainActivity->SetVisible(isShow);
}

// --- The flat layers ---

void FlatEditorScreen::setPlaneTexture2D(std::shared_ptr<Texture2D> texture) {
    // A null skin changes nothing, not even the scene mark, so the skin loaded before stays in
    // place.
    if (!texture) return;
    Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
    if (planeLayers) {
        // Passed as a copy, not moved, because the live preview needs the same texture at the end.
        planeLayers->loadSkin(texture);
        resetPlaneSacleAndPosition();
    }
    // The front must be selected before RefreshPlane runs, since that call takes the face from the
    // buttons' selected state.
    for (const FaceRow& f : kFaces)
        if (UIButton* button = this->*f.button) button->SetSelected(f.face == Face::Front);
    RefreshPlane();
    toolBar.showQuickColors();
    toolBar.selectQuickColor(0);
    toolBar.selectBrush();
    planeModules.loadLivePreview(texture);
}

void FlatEditorScreen::RefreshPlane() {
    for (const FaceRow& f : kFaces) {
        UIButton* button = this->*f.button;
        // There is no early exit: if Front and Top were both selected, Top would win as the later
        // row. With none selected, or no matching face for the part, CurrentSelectSkinPart keeps
        // its value and that face is shown again.
        if (!button || !button->selected()) continue;
        if (auto face = PlaneDrawLayers::FaceOf(Config::CURRENT_SHOW_PLANE_PART, f.face))
            CurrentSelectSkinPart = *face;
    }
    if (planeLayers) planeLayers->showFace(CurrentSelectSkinPart);
}

void FlatEditorScreen::SynchronizeSkinAndCloth() {
    if (!planeLayers) return;
    auto texture = planeLayers->SynchronizeSkinAndCloth();
    // The preview keeps its present skin when the layers return no texture.
    if (auto* preview = planeModules.currentLivePreview(); preview && texture)
        preview->setTextureSkin(texture);
}

void FlatEditorScreen::resetPlaneSacleAndPosition() {
    if (planeLayers) planeLayers->resetPlaneSacleAndPosition();
}

std::shared_ptr<Texture2D> FlatEditorScreen::getPlaneEditTexture2D() const {
    return planeLayers ? planeLayers->getPlaneEditTexture2D() : nullptr;
}

void FlatEditorScreen::paintWith(const Color& color) {
    if (planeLayers) planeLayers->setPaintColor(color);
}

void FlatEditorScreen::undo() {
    if (planeLayers) planeLayers->lastStep();
}

void FlatEditorScreen::redo() {
    if (planeLayers) planeLayers->nextStep();
}

void FlatEditorScreen::showLayers() {
    // Reads the flag after the tool bar has switched it, so the overlay's visibility is right
    // before the textures are synchronised.
    setActive(pixelClothParent(), !Config::IS_DRAW_SKIN_PLANE);
    // The layers show the face again after taking the texture over.
    SynchronizeSkinAndCloth();
    if (auto* preview = planeModules.currentLivePreview()) preview->RefreshModulePartShowOrHide();
}

void FlatEditorScreen::onPanelSwipeMove() {
    if (PlaneDrawClothLogic* cloth = clothView()) cloth->onPanelSwipeMove();
}

void FlatEditorScreen::onPanelSwipeEnd() {
    if (PlaneDrawClothLogic* cloth = clothView()) cloth->onPanelSwipeEnd();
}

// --- The preview models and the windows' host ---

void FlatEditorScreen::showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) {
    planeModules.showHidePlaneModule(*this, isShow, std::move(texture));
}

void FlatEditorScreen::setPlaneModuleRotate(int rotate) {
    planeModules.setPlaneModuleRotate(rotate);
}

void FlatEditorScreen::resetModuleRotate() {
    planeModules.resetModuleRotate();
}

std::shared_ptr<UIComponent> FlatEditorScreen::getGComponentByName(const std::string& name) const {
    return mainControlLogic ? mainControlLogic->getGComponentByName(name) : nullptr;
}

void FlatEditorScreen::HideGComponent(const UIComponent* window) {
    if (mainControlLogic) mainControlLogic->HideGComponent(window);
}

GameObject* FlatEditorScreen::getStevePartModule() const {
    // Looked up on each call among the components of this screen's own object; without a
    // PartModuleHost there the result is null.
    const auto* parts = GetComponent<PartModuleHost>();
    return parts ? parts->getStevePartModule() : nullptr;
}

GameObject* FlatEditorScreen::getAlexPartModule() const {
    const auto* parts = GetComponent<PartModuleHost>();
    return parts ? parts->getAlexPartModule() : nullptr;
}

// --- Click handlers of the panel's own buttons ---

void FlatEditorScreen::onFace(Face face) {
    // The layers follow the selected button, not the argument, so the clicked button must already
    // be selected when this runs. The argument only picks the preview's side, for example
    // Face::Left gives ROTATE_LEFT.
    RefreshPlane();
    for (const FaceRow& f : kFaces)
        if (f.face == face)
            if (auto* preview = planeModules.currentLivePreview()) preview->refreshRotate(f.rotate);
}

void FlatEditorScreen::onShowModule() {
    // The window is opened before the model is shown in it. The texture may be null here if no
    // skin was loaded.
    mainControlLogic->openWindowByName(Config::SHOW_PLANE_MODULE);
    showHidePlaneModule(true, getPlaneEditTexture2D());
    toolBar.saveEditingFile();
}

void FlatEditorScreen::onSelected() {
    if (auto window = mainControlLogic->openWindowByName(Config::MODULE_PARTS_PLANE))
        if (auto* chooser = window->gameObject()->GetComponent<ModulePartsPlaneLogic>())
            chooser->isPlaneDraw(true);
    // The save runs whether or not the window opened or held a chooser.
    toolBar.saveEditingFile();
}

void FlatEditorScreen::onSkinScenes() {
    auto texture = getPlaneEditTexture2D();
    // Without a skin the click ends here, so CURRENT_PLANE_SKIN is never overwritten with null by
    // this handler.
    if (!texture) return;
    Config::CURRENT_PLANE_SKIN = texture;
    toolBar.saveEditingFile();
    CommonUtils::saveTexture2DToMale(*texture, Config::IS_STEVE_SKIN);
    CommonUtils::showPreviewSkin(Config::IS_STEVE_SKIN);
}

void FlatEditorScreen::onReset() {
    resetPlaneSacleAndPosition();
}
