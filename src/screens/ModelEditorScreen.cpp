/*
 * Implements what the 3D editor windows have in common, leaving the choice of views and the
 * showing of layers to virtual methods of the derived window. lookUp finds the host and binds the
 * controls; it runs from Start or from openOnSkin, whichever comes first. Tool bar actions then
 * arrive at paintWith, undo, redo and showLayers, which first refresh the current view and then
 * act on it. Without a current model the paint and undo steps do nothing.
 */
#include "screens/ModelEditorScreen.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "screens/ThreeDScreenHost.h"
#include "views3d/EditableModelView.h"

namespace {
using Self = ModelEditorScreen;

// The window's own buttons beside the tool bar, with what each does and how its clicks are
// filtered.
struct ButtonRow {
    const char* name;
    UIButton* Self::*field;
    ClickGuard guard;
    void (Self::*action)();
};
// Feeds the contract, the field bindings and the click handlers alike, so a new shared button
// needs just one more row.
constexpr ButtonRow kButtons[] = {
    {"btnSelected", &Self::btnSelected, ClickGuard::Guarded, &Self::onSelected},
    {"btnSkinScenes", &Self::btnSkinScenes, ClickGuard::Guarded, &Self::onSkinScenes},
    {"btnResetRotate", &Self::btnResetRotate, ClickGuard::Guarded, &Self::onResetRotate},
};
}  // namespace

const UIBindingTable<ModelEditorScreen>& ModelEditorScreen::Bindings() {
    static const UIBindingTable<ModelEditorScreen> table = [] {
        UIBindingTable<ModelEditorScreen> t;
        for (const ButtonRow& b : kButtons) t.Add(b.name, b.field);
        return t;
    }();
    return table;
}

UIContract ModelEditorScreen::WindowContract(const std::string& window) {
    UIContract c{Config::UI_PACKAGE, window, {}};
    EditorToolBar::AddTo(c, kQuickColorCount);
    Bindings().AddTo(c);
    return c;
}

void ModelEditorScreen::Start() {
    // openOnSkin may already have done the lookup; repeating it would bind the click handlers
    // again.
    if (started()) return;
    lookUp();
    if (toolBar.QuickColor[0]) toolBar.initQuickColor();
}

void ModelEditorScreen::Update() {
    // The view is refreshed before the tool bar is read, so that tool changes reach the model now
    // current.
    refreshCurrentView();
    toolBar.readToolBar();
}

void ModelEditorScreen::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    // Setting this field is what makes started() true. If the host is missing, a later openOnSkin
    // tries again; if only the window is missing, the lookup is not repeated.
    mainControlLogic = controller ? controller->GetComponent<ThreeDScreenHost>() : nullptr;
    if (!mainControlLogic) {
        Debug::LogWarning(std::string(window_.logName) + ": no editor scene controller");
        return;
    }
    UIComponent* window = lookUpScene(*controller);
    toolBar.setHost(*mainControlLogic);
    refreshCurrentView();
    if (!window) return;

    toolBar.bind(*window);
    toolBar.bindClicks();
    Bindings().Bind(*this, *window);
    for (const ButtonRow& b : kButtons)
        EditorToolBar::BindClick(this->*b.field, b.name, b.guard, [this, b] { (this->*b.action)(); });
    lookUpExtraButtons(*window);
}

void ModelEditorScreen::openOnSkin() {
    if (!started()) lookUp();
    if (!mainControlLogic) return;
    mainControlLogic->hideOrShowMainActivity(false);
    if (auto other = mainControlLogic->getGComponentByName(window_.otherWindow))
        mainControlLogic->HideGComponent(other.get());
    setTexture2D();
    // The first slot stands for the whole row: it is null when no window was bound, and the
    // swatches are then skipped.
    if (toolBar.QuickColor[0]) {
        toolBar.initQuickColor();
        if (toolBar.BtnColor[0]) toolBar.BtnColor[0]->SetSelected(true);
    }
}

std::shared_ptr<Texture2D> ModelEditorScreen::get3DEditTexture2D() const {
    EditableModelView* view = currentModel();
    return view ? view->GetTexture2D() : nullptr;
}

Color ModelEditorScreen::currentPaintColor() const {
    EditableModelView* view = currentModel();
    // Red, fully opaque, stands in while there is no view to ask.
    return view ? view->paintColor : Color{1, 0, 0, 1};
}

void ModelEditorScreen::paintWith(const Color& color) {
    // The current model may have changed since the last frame's Update, so the view is looked up
    // again before painting.
    refreshCurrentView();
    if (EditableModelView* view = currentModel()) view->setPaintColor(color);
}

void ModelEditorScreen::undo() {
    refreshCurrentView();
    if (EditableModelView* view = currentModel()) view->lastStep();
}

void ModelEditorScreen::redo() {
    refreshCurrentView();
    if (EditableModelView* view = currentModel()) view->nextStep();
}

void ModelEditorScreen::showLayers() {
    refreshCurrentView();
    showCurrentLayers();
}

void ModelEditorScreen::onSkinScenes() {
    const EditorToolBar::ScreenSettings& bar = toolBar.settings();
    auto texture = get3DEditTexture2D();
    *bar.skin = texture;
    CommonUtils::resetPartSelected();
    Config::SCENES_SWITCH_MARK = bar.switchMark;
    if (texture) CommonUtils::saveTexture2DToMale(*texture, Config::IS_STEVE_SKIN);
    // The host is not checked because this handler is bound only after lookUp has found it.
    mainControlLogic->HideAll();
    saveEditingFile();
}

void ModelEditorScreen::onResetRotate() {
    refreshCurrentView();
    resetCurrentView();
}
