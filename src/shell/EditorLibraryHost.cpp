/*
 * Serves the library's windows from the editor scene. Window and database calls pass straight to
 * the controller on the same object, while opening a 3D editor first stores the skin in Config,
 * where that editor picks it up. It also hands incoming photos to the import from Start to
 * OnDestroy, and fits a display model into the frame of a UI element by moving and scaling the
 * model's parent.
 */
#include "shell/EditorLibraryHost.h"

#include <algorithm>

#include "common/AndroidBridge.h"
#include "common/Config.h"
#include "library/NewCharacterLogic.h"
#include "market/windows/UploadSkinLogic.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/UIRoot.h"
#include "screens/FlatEditorScreen.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/MainControlLogic.h"
#include "shell/TemplateSkinLoader.h"
#include "views3d/ChangeSizeModuleLogic.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/SelectModuleLogic.h"

namespace {

// The world point at `depth` under a point of the UI root (design pixels, y down).
Vector3 uiToWorld(const Camera& camera, float x, float y, float depth) {
    // Scales design pixels to screen pixels and turns y upwards: on a root 1000 high and a screen
    // 2000 high, y = 250 becomes 2000 * (1 - 0.25) = 1500.
    const UIRoot& root = UIRoot::inst();
    const float sx = x / root.width() * static_cast<float>(Screen::width());
    const float sy = static_cast<float>(Screen::height()) * (1.0f - y / root.height());
    return camera.ScreenToWorldPoint(Vector3(sx, sy, depth));
}

}  // namespace

// Until Start has stored the controller, each call looks it up afresh.
MainControlLogic& EditorLibraryHost::control() const {
    // The controller sits on the same object and outlives this behaviour's use.
    return *(control_ ? control_ : GetComponent<MainControlLogic>());
}

void EditorLibraryHost::Start() {
    control_ = GetComponent<MainControlLogic>();
    AndroidBridge::SetPhotoReceiver(
        [this](const std::string& url) { NewCharacterLogic::ImportPhoto(*this, url); });
}

void EditorLibraryHost::OnDestroy() {
    // The receiver captures this object, so it must not outlive it.
    AndroidBridge::SetPhotoReceiver(nullptr);
}

std::shared_ptr<UIComponent> EditorLibraryHost::getGComponentByName(const std::string& name) const {
    return control().getGComponentByName(name);
}
std::shared_ptr<UIComponent> EditorLibraryHost::createWindowByName(const std::string& name) {
    return control().createWindowByName(name);
}
std::shared_ptr<UIComponent> EditorLibraryHost::openWindowByName(const std::string& name) {
    return control().openWindowByName(name);
}
void EditorLibraryHost::ShowGComponent(const std::shared_ptr<UIComponent>& window) {
    control().ShowGComponent(window);
}
void EditorLibraryHost::HideGComponent(const UIComponent* window) {
    control().HideGComponent(window);
}
void EditorLibraryHost::HideAll() {
    control().HideAll();
}
DataService* EditorLibraryHost::GetDataService() const {
    return control().GetDataService();
}

// Without a flat screen the call does nothing.
void EditorLibraryHost::openFlatEditor(std::shared_ptr<Texture2D> texture) {
    if (FlatEditorScreen* flat = control().flatScreen) flat->setPlaneTexture2D(std::move(texture));
}

void EditorLibraryHost::openThreeDEditor(std::shared_ptr<Texture2D> texture) {
    Config::CURRENT_3D_SKIN = std::move(texture);
    control().openThreeDEditor();
}

// The skin must be in Config before Open, which fills the window from it. IS_STEVE_SKIN is not
// touched here; the caller sets it beforehand.
void EditorLibraryHost::openPartEditor(std::shared_ptr<Texture2D> texture) {
    Config::CURRENT_3D_PART_SKIN = std::move(texture);
    ThreeDPartsActivityLogic::Open(control());
}

std::shared_ptr<Texture2D> EditorLibraryHost::loadTemplate(const std::string& name) {
    return TemplateSkinLoader::Load(name);
}

GameObject* EditorLibraryHost::getSelectSteveModule() const {
    return control().SelectSteveModule;
}
GameObject* EditorLibraryHost::getSelectAlexModule() const {
    return control().SelectAlexModule;
}
GameObject* EditorLibraryHost::getChangeSizeModule() const {
    return control().ChangeSizeModule;
}

// A model may carry either view; whichever is present gets the texture.
void EditorLibraryHost::showOnModel(GameObject* model, std::shared_ptr<Texture2D> texture) {
    if (!model) return;
    if (auto* select = model->GetComponent<SelectModuleLogic>()) select->setTextureSkin(texture);
    if (auto* conversion = model->GetComponent<ChangeSizeModuleLogic>()) conversion->setTextureSkin(texture);
}

// Does nothing without a main camera or a parent to move, or while the root has no size, which
// uiToWorld divides by.
void EditorLibraryHost::placeModelAt(GameObject* model, const UIObject& element) {
    Camera* camera = Camera::main();
    Transform* parent = model ? model->transform()->parent() : nullptr;
    if (!camera || !parent || UIRoot::inst().width() <= 0.0f || UIRoot::inst().height() <= 0.0f) return;
    const float left = element.rootX();
    const float top = element.rootY();
    const float cx = left + element.width() / 2.0f;
    const float cy = top + element.height() / 2.0f;
    // The frame is measured in world units along its two centre lines, at the depth where the
    // model will stand.
    const Vector3 upper = uiToWorld(*camera, cx, top, kModelDepth);
    const Vector3 lower = uiToWorld(*camera, cx, top + element.height(), kModelDepth);
    const Vector3 leftEdge = uiToWorld(*camera, left, cy, kModelDepth);
    const Vector3 rightEdge = uiToWorld(*camera, left + element.width(), cy, kModelDepth);
    // The character is one unit of the root's scale tall and half of that wide with its arms; it
    // fills the frame's height or its width, whichever is tighter. The parent stands at its middle.
    const float height = std::min(upper.y - lower.y, (rightEdge.x - leftEdge.x) * kHeightPerWidth);
    // For a frame 3 wide and 8 tall the height is min(8, 3 * 2) = 6, of which the model fills 6 *
    // 0.86 = 5.16. Dividing by kRestScale allows for the scale the model already has under its
    // parent.
    parent->SetPosition((upper + lower) * 0.5f);
    parent->SetLocalScale(Vector3(height * kModelFill / CharacterModelBuilder::kRestScale));
}

void EditorLibraryHost::hideOrShowMainActivity(bool isShow) {
    control().hideOrShowMainActivity(isShow);
}

// True only when the window really opened.
bool EditorLibraryHost::openUploadWindow() {
    return UploadSkinLogic::Open(control()) != nullptr;
}
