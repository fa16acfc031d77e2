/*
 * Poses, zooms and shows one body-part model and forwards painting and colour picking to the
 * engine of its base class. Binding a texture resets the zoom mark and the grid, and
 * ModulePartDrawShowOrHide turns the chosen part number into objects through kPartRows. The pose
 * is held twice, in the transforms and in shared Config values, and the methods here that change
 * the zoom write both.
 */
#include "views3d/PartModuleDrawLogic.h"

#include <string>

#include "platform/runtime/DOTween.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "common/Config.h"
#include "views3d/ModelPaintTool.h"

namespace {

void setActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// Returns a pointer into the static table, or null for a number outside 1 to 6.
const PartModuleDrawLogic::PartRow* PartModuleDrawLogic::FindPartRow(int value) {
    for (const PartRow& row : kPartRows)
        if (row.value == value) return &row;
    return nullptr;
}

// --- Binding ---

void PartModuleDrawLogic::setTextutreSkin(std::shared_ptr<Texture2D> texture) {
    bindWithEngine(std::move(texture));
    // Resets just the shared zoom mark; the root's own scale is set by restPose.
    Config::MODULE_PART_CURRENT_SCALE = static_cast<float>(Config::MIN_PART_SCALE);
    restoreGridWidths();
}

// --- Visibility ---

void PartModuleDrawLogic::hideAll() {
    // Fills object fields that are still null first, since a mesh not yet looked up could not be
    // hidden.
    findPartObjects();
    for (GameObject* mesh : partMeshes()) setActive(mesh, false);
    for (GameObject* box : boxes()) setActive(box, false);
}

// Hides everything before showing the choice, so no earlier part stays visible; an unknown number
// leaves the model hidden. Part 3, for example, shows base mesh 3 and, with the overlay, mesh 9
// and box 3.
void PartModuleDrawLogic::ModulePartDrawShowOrHide() {
    hideAll();
    const PartRow* row = FindPartRow(Config::CURRENT_SHOW_PLANE_PART);
    if (!row) return;
    const auto meshes = partMeshes();
    setActive(meshes[static_cast<std::size_t>(row->baseMesh)], true);
    if (Config::IS_DRAW_SKIN_3D_PART) return;
    setActive(meshes[static_cast<std::size_t>(row->clothMesh)], true);
    setActive(boxes()[static_cast<std::size_t>(row->box)], true);
}

// --- Pose and zoom ---

void PartModuleDrawLogic::restPose(bool alsoLocalRotation) {
    Transform* root = transform();
    Transform* parent = root->parent();
    // The shared vectors get the same values as the transforms, so code that continues from them
    // starts at the rest pose.
    Config::MODULE_PART_ROTATE_VECTOR3 = Vector3(0.0f, 180.0f, 0.0f);
    root->SetLocalEulerAngles(Config::MODULE_PART_ROTATE_VECTOR3);
    if (parent) {
        if (alsoLocalRotation) parent->SetLocalEulerAngles(Vector3(0.0f));
        parent->SetEulerAngles(Vector3(0.0f));
    }
    Config::TARGET_SCALE = Vector3(1.0f);
    Config::MODULE_PART_CURRENT_SCALE = static_cast<float>(Config::MIN_PART_SCALE);
    root->SetLocalScale(Vector3(static_cast<float>(Config::MIN_PART_SCALE)));
    Config::MODULE_PART_MOVE_VECTOR3 = Vector3(0.0f, kRestParentY, Config::Position_Part_Z);
    if (parent) parent->SetLocalPosition(Config::MODULE_PART_MOVE_VECTOR3);
    root->SetLocalPosition(Vector3(0.0f, kRestRootY, 0.0f));
}

void PartModuleDrawLogic::resetRotate() {
    // Running tweens go on and the grid is left to the bind that follows.
    restPose(false);
}

void PartModuleDrawLogic::resetRotateZero() {
    Transform* root = transform();
    // Tweens on both objects are stopped before posing; one still running would move the model
    // away from the rest pose again.
    DOTween::Kill(*root);
    if (Transform* parent = root->parent()) DOTween::Kill(*parent);
    restPose(true);
    restoreGridWidths();
}

// Tests the limit before stepping, on x alone since all axes grow equally. The root's offset stays
// at -0.4, so zooming lifts the part's middle off the pivot: at zoom 42 it lies 42 * 0.01 - 0.4 =
// 0.02 above it.
void PartModuleDrawLogic::toBig() {
    Transform* root = transform();
    if (root->localScale().x >= static_cast<float>(Config::MAX_PART_SCALE)) return;
    root->SetLocalScale(root->localScale() + Vector3(kZoomStep));
    Config::MODULE_PART_CURRENT_SCALE = root->localScale().x;
    narrowGridLines();
}

// The inverse of toBig: from 42 one step leads to 40, where further calls change nothing.
void PartModuleDrawLogic::toSmall() {
    Transform* root = transform();
    if (root->localScale().x <= static_cast<float>(Config::MIN_PART_SCALE)) return;
    root->SetLocalScale(root->localScale() - Vector3(kZoomStep));
    Config::MODULE_PART_CURRENT_SCALE = root->localScale().x;
    widenGridLines();
}

// --- Painting ---

Color PartModuleDrawLogic::GetColorTool(Vector2 uv) const {
    if (!mTexture2D) return TransparentColor;
    const Vector2 p = ModelPaintTool::HitPoint(uv, mTexture2D->width(), mTexture2D->height());
    Debug::Log("part colour picker: uv (" + std::to_string(uv.x) + ", " + std::to_string(uv.y) +
               "), texel (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    return texelAt(uv);
}

void PartModuleDrawLogic::pickColor(Vector2 uv) {
    paintColor = GetColorTool(uv);
    // The host is looked up on the first pick that finds it missing.
    if (!mainControl) findHost();
    sendQuickColor(Config::THREE_D_PART_ACTIVITY);
}

void PartModuleDrawLogic::DrawModulePart(bool isTap) {
    // Unlike the whole model, a disabled renderer of the shown part is still painted.
    paintAtTouch(isTap, ModelToolState::ModulePart(), true);
}
