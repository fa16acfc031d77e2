/*
 * Connects the shared model editor screen to the models that show a single body part. Open is the
 * way in: it opens the window, makes sure this behaviour is on it and starts the skin setup. The
 * scene lookup takes the part models from the PartModuleHost if the controller has one, otherwise
 * from the scene itself, and keeps one view per character. currentView chooses between them by
 * IS_STEVE_SKIN, and refreshCurrentView caches that choice for setTexture2D, the view reset and
 * the layer switch.
 */
#include "screens/ThreeDPartsActivityLogic.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "screens/ThreeDScreenHost.h"
#include "views3d/PartModuleBuilder.h"
#include "views3d/PartModuleDrawLogic.h"
#include "views3d/PartModuleHost.h"

namespace {
using Self = ThreeDPartsActivityLogic;

// The whole-model window is hidden when this one opens; the layer switch, the skin handed on and
// the mark back are the body part's.
constexpr EditorToolBar::ScreenSettings kBar = {ModelEditorScreen::kQuickColorCount,
                                                &Config::IS_DRAW_SKIN_3D_PART, &Config::CURRENT_3D_PART_SKIN,
                                                Config::OPEN_MODULE_PART_EDIT, SwitchWindowHost::From::Part};
constexpr ModelEditorScreen::WindowSettings kWindow = {Config::THREE_D_ACTIVITY, "ThreeDPartsActivityLogic"};

// The window's buttons beside the ones every 3D window has.
struct ButtonRow {
    const char* name;
    UIButton* Self::*field;
    ClickGuard guard;
    void (Self::*action)();
};
constexpr ButtonRow kButtons[] = {
    {"btnPreview", &Self::btnPreview, ClickGuard::Guarded, &Self::onPreview},
};

// Holds only the buttons this window adds; Contract appends them to the base window's contract and
// lookUpExtraButtons binds them.
const UIBindingTable<ThreeDPartsActivityLogic>& bindings() {
    static const UIBindingTable<ThreeDPartsActivityLogic> table = [] {
        UIBindingTable<ThreeDPartsActivityLogic> t;
        for (const ButtonRow& b : kButtons) t.Add(b.name, b.field);
        return t;
    }();
    return table;
}

// Accepts a null root, so a model that was not found simply yields a null view.
PartModuleDrawLogic* viewOf(GameObject* root) {
    return root ? root->GetComponent<PartModuleDrawLogic>() : nullptr;
}
}  // namespace

// The MODULE_PART_ and PART_ fields are separate from those of the whole-model editor, so a brush
// size chosen here does not change the one there.
ThreeDPartsActivityLogic::ThreeDPartsActivityLogic()
    : ModelEditorScreen(
          {&Config::MODULE_PART_DRAW, &Config::MODULE_PART_MOSAIC_DRAW, &Config::MODULE_PART_CLEAR_COLOR,
           &Config::MODULE_PART_FILL_COLOR, &Config::MODULE_PART_GET_COLOR, &Config::PART_PAINT_SIZE,
           &Config::PART_PAINT_MOSAIC_SIZE, &Config::PART_CLEAR_SIZE},
          kBar, kWindow) {}

const UIContract& ThreeDPartsActivityLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c = WindowContract(Config::THREE_D_PART_ACTIVITY);
        bindings().AddTo(c);
        return c;
    }();
    return contract;
}

// Returns null when the window cannot be opened, so callers have to check the result.
ThreeDPartsActivityLogic* ThreeDPartsActivityLogic::Open(ThreeDScreenHost& host) {
    auto window = host.openWindowByName(Config::THREE_D_PART_ACTIVITY);
    if (!window) return nullptr;
    GameObject* carrier = window->gameObject();
    auto* logic = carrier->GetComponent<ThreeDPartsActivityLogic>();
    // The behaviour is added only if the window's object has none, so reopening the same window
    // object reuses the existing one with its bound buttons.
    if (!logic) logic = carrier->AddComponent<ThreeDPartsActivityLogic>();
    logic->setPartModuleTexture2D();
    return logic;
}

UIComponent* ThreeDPartsActivityLogic::lookUpScene(GameObject& controller) {
    // May be null, as the controller need not carry this component; onSelected and onPreview check
    // it before each use.
    partModuleHost = controller.GetComponent<PartModuleHost>();
    ThreePartActivity = mainControlLogic->getGComponentByName(Config::THREE_D_PART_ACTIVITY).get();
    lookUpPartModules();
    return ThreePartActivity;
}

void ThreeDPartsActivityLogic::lookUpPartModules() {
    if (partModuleHost) {
        StevePartModule = partModuleHost->getStevePartModule();
        AlexPartModule = partModuleHost->getAlexPartModule();
    }
    // One missing model is enough to replace both, so after a successful scene search the two come
    // from the same pair. If the search finds nothing, whatever the host gave is kept.
    if (!StevePartModule || !AlexPartModule) {
        // A controller that does not name the part models yet: the ones built into the scene.
        if (auto pair = PartModuleBuilder::FindInScene()) {
            StevePartModule = pair->steve.root;
            AlexPartModule = pair->alex.root;
        }
    }
    // Read after the fallback, so the views belong to the models finally chosen.
    StevePartModuleDrawLogic = viewOf(StevePartModule);
    AlexPartModuleDrawLogic = viewOf(AlexPartModule);
}

void ThreeDPartsActivityLogic::lookUpExtraButtons(UIComponent& window) {
    bindings().Bind(*this, window);
    // Each handler captures its own copy of the row and calls the member function through it, so a
    // new row in kButtons needs no further code here.
    for (const ButtonRow& b : kButtons)
        EditorToolBar::BindClick(this->*b.field, b.name, b.guard, [this, b] { (this->*b.action)(); });
}

PartModuleDrawLogic* ThreeDPartsActivityLogic::currentView() const {
    return Config::IS_STEVE_SKIN ? StevePartModuleDrawLogic : AlexPartModuleDrawLogic;
}

EditableModelView* ThreeDPartsActivityLogic::currentModel() const {
    return currentView();
}

// Has to run again whenever IS_STEVE_SKIN changes, because the methods below use the cached
// pointer and not currentView.
void ThreeDPartsActivityLogic::refreshCurrentView() {
    partModuleDrawLogic = currentView();
}

void ThreeDPartsActivityLogic::setPartModuleTexture2D() {
    openOnSkin();
}

void ThreeDPartsActivityLogic::setTexture2D() {
    if (ThreePartActivity) ThreePartActivity->SetVisible(true);
    refreshCurrentView();
    // Done before the check for a view, so a scale left from earlier work is cleared even when no
    // model is found.
    Config::TARGET_SCALE = Vector3(1.0f);
    toolBar.selectBrush();
    toolBar.showLayerButton();
    if (!partModuleDrawLogic) return;
    partModuleDrawLogic->resetRotate();
    partModuleDrawLogic->setTextutreSkin(Config::CURRENT_3D_PART_SKIN);
    // Applies the part choice and layer setting after the skin is set, through the same call that
    // showCurrentLayers uses.
    partModuleDrawLogic->ModulePartDrawShowOrHide();
}

void ThreeDPartsActivityLogic::onSelected() {
    // The flat editor's part chooser, told by the controller that it was opened from here.
    if (partModuleHost)
        partModuleHost->openPartChooser();
    else
        mainControlLogic->openWindowByName(Config::MODULE_PARTS_PLANE);
    saveEditingFile();
}

void ThreeDPartsActivityLogic::resetCurrentView() {
    // The reset button uses resetRotateZero, whereas opening a skin uses resetRotate; the two
    // calls are not interchangeable.
    if (partModuleDrawLogic) partModuleDrawLogic->resetRotateZero();
}

void ThreeDPartsActivityLogic::showCurrentLayers() {
    if (partModuleDrawLogic) partModuleDrawLogic->ModulePartDrawShowOrHide();
}

void ThreeDPartsActivityLogic::onPreview() {
    // The window is opened before the model is shown in it. ShowPlaneModuleLogic::onClose makes
    // the matching call with false and no texture.
    mainControlLogic->openWindowByName(Config::SHOW_PLANE_MODULE);
    auto texture = get3DEditTexture2D();
    if (partModuleHost) partModuleHost->showHidePlaneModule(true, texture);
    // The texture may be null: it is handed to the host as it is, but saving dereferences it and
    // so needs the check.
    if (texture) CommonUtils::saveEditingSkin(*texture);
}
