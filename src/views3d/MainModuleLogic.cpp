/*
 * Runs one editable character model on top of EditableModelView, which does the binding, grid and
 * touch work. Part visibility is read from Config on each call, so a changed flag shows only after
 * modulePartShowOrHide or showOrHideCloth runs. Zoom steps change the root's scale, height and
 * grid width together, and resetRotateScalePos puts all three back along with the rotation and the
 * Config vectors that mirror the pose.
 */
#include "views3d/MainModuleLogic.h"

#include "platform/runtime/DOTween.h"
#include "platform/runtime/GameObject.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "views3d/ModelPaintTool.h"

namespace {

constexpr float kRestScale = 21.0f;
constexpr float kRestRootY = -4.6f;
constexpr float kZoomStepY = 0.2f;

void setActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void MainModuleLogic::Start() {
    EditableModelView::Start();
    CommonUtils::showAdsDialog();
}

// --- Binding ---

void MainModuleLogic::setTextutreSkin(std::shared_ptr<Texture2D> texture) {
    bindWithEngine(std::move(texture));
    restoreGridWidths();
}

// --- Visibility ---

std::array<bool, 6> MainModuleLogic::partVisibility() {
    // Despite their names, these flags hold true for a part that is shown, because callers pass
    // them straight to SetActive. The arms run right then left but the legs left then right,
    // matching the mesh order, so keep the sequence.
    if (Config::IS_STEVE_SKIN) {
        return {Config::HIDE_STEVE_HEAD,     Config::HIDE_STEVE_BODY,     Config::HIDE_STEVE_RIGHT_ARM,
                Config::HIDE_STEVE_LEFT_ARM, Config::HIDE_STEVE_LEFT_LEG, Config::HIDE_STEVE_RIGHT_LEG};
    }
    return {Config::HIDE_ALEX_HEAD,     Config::HIDE_ALEX_BODY,     Config::HIDE_ALEX_RIGHT_ARM,
            Config::HIDE_ALEX_LEFT_ARM, Config::HIDE_ALEX_LEFT_LEG, Config::HIDE_ALEX_RIGHT_LEG};
}

void MainModuleLogic::applyOverlayMode(const std::array<bool, 6>& visible) {
    const auto meshes = partMeshes();
    const auto boxObjects = boxes();
    for (std::size_t i = 0; i < 6; ++i) {
        // Overlay meshes sit six places after their base mesh. While the base layer is being
        // painted, every overlay mesh and box goes off, whatever the part flags say.
        const bool show = !Config::IS_DRAW_SKIN_3D && visible[i];
        setActive(meshes[i + 6], show);
        setActive(boxObjects[i], show);
    }
}

void MainModuleLogic::modulePartShowOrHide() {
    const auto visible = partVisibility();
    const auto meshes = partMeshes();
    for (std::size_t i = 0; i < 6; ++i) setActive(meshes[i], visible[i]);
    applyOverlayMode(visible);
}

void MainModuleLogic::showOrHideCloth() {
    applyOverlayMode(partVisibility());
}

// --- Pose and zoom ---

void MainModuleLogic::resetRotateScalePos() {
    Transform* root = transform();
    Transform* parent = root->parent();
    // Running tweens are stopped first, since they would otherwise go on moving the transforms
    // away from the pose set below.
    DOTween::Kill(*root);
    if (parent) DOTween::Kill(*parent);
    Config::MODULE_ROTATE_VECTOR3 = Vector3(0.0f, 180.0f, 0.0f);
    root->SetLocalEulerAngles(Config::MODULE_ROTATE_VECTOR3);
    if (parent) parent->SetEulerAngles(Vector3(0.0f));
    Config::TARGET_SCALE = Vector3(1.0f);
    root->SetLocalScale(Vector3(kRestScale));
    Config::MODULE_MOVE_VECTOR3 = Vector3(0.0f, 0.0f, Config::Position_Z);
    if (parent) parent->SetLocalPosition(Config::MODULE_MOVE_VECTOR3);
    root->SetLocalPosition(Vector3(0.0f, kRestRootY, 0.0f));
    restoreGridWidths();
}

void MainModuleLogic::toBig() {
    Transform* root = transform();
    // The limit is tested before the step, so the last step may pass MAX_SCALE by less than one
    // unit. From rest, one step takes the scale from 21 to 24 and lowers the root by 0.2; toSmall
    // undoes exactly that. At the limit the grid is left alone too, which keeps its width in step
    // with the scale.
    if (root->localScale().x >= static_cast<float>(Config::MAX_SCALE)) return;
    root->SetLocalScale(root->localScale() + scaleUnit);
    root->SetPosition(root->position() - Vector3(0.0f, kZoomStepY, 0.0f));
    narrowGridLines();
}

void MainModuleLogic::toSmall() {
    Transform* root = transform();
    if (root->localScale().x <= static_cast<float>(Config::MIN_SCALE)) return;
    root->SetLocalScale(root->localScale() - scaleUnit);
    root->SetPosition(root->position() + Vector3(0.0f, kZoomStepY, 0.0f));
    widenGridLines();
}

// --- Painting ---

void MainModuleLogic::pickColor(Vector2 uv) {
    paintColor = GetColorTool(uv);
    sendQuickColor(Config::THREE_D_ACTIVITY);
}

void MainModuleLogic::DrawModule(bool isTap) {
    paintAtTouch(isTap, ModelToolState::Module(), false);
}
