#include "views3d/PartModuleDrawLogic.h"

#include <cmath>
#include <string>

#include "platform/input/Input.h"
#include "platform/runtime/DOTween.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"
#include "shell/common/Config.h"
#include "views3d/ModelPaintTool.h"

namespace {

constexpr float kLineStep64 = 0.002f;
constexpr float kLineStep128 = 0.0008f;

// Rounds to four decimal places in double precision, ties to even (the current rounding mode).
float roundTo4(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10000.0) / 10000.0);
}

void setActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

const PartModuleDrawLogic::PartRow* PartModuleDrawLogic::FindPartRow(int value) {
    for (const PartRow& row : kPartRows)
        if (row.value == value) return &row;
    return nullptr;
}

void PartModuleDrawLogic::findPartObjects() {
    SkinModelView::findPartObjects();
    static constexpr std::array<const char*, 6> kBoxNames = {"BoxHead",    "BoxBody",    "BoxRightArm",
                                                             "BoxLeftArm", "BoxLeftLeg", "BoxRightLeg"};
    const std::array<GameObject**, 6> fields = {&BoxHead,    &BoxBody,    &BoxRightArm,
                                                &BoxLeftArm, &BoxLeftLeg, &BoxRightLeg};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!*fields[i]) *fields[i] = findDescendant(kBoxNames[i]);
    }
}

void PartModuleDrawLogic::Start() {
    findHost();
    mainCamera = Camera::main();
    loadMaterials();
}

void PartModuleDrawLogic::findHost() {
    if (GameObject* host = GameObject::Find(Config::MAIN_ACTIVITY))
        mainControl = host->GetComponent<EditorViewHost>();
}

// --- Binding ---

void PartModuleDrawLogic::setTextutreSkin(std::shared_ptr<Texture2D> texture) {
    mTexture2D = std::move(texture);
    if (acceptSize(mTexture2D)) {
        bindAtSize();
        skinTools = std::make_unique<SkinTools>(mTexture2D);
    }
    Config::MeshLineWidth64 = Config::MaxMeshLineWidth64;
    Config::MeshLineWidth128 = Config::MaxMeshLineWidth128;
    Config::MODULE_PART_CURRENT_SCALE = static_cast<float>(Config::MIN_PART_SCALE);
    refreshMeshState();
}

std::shared_ptr<Texture2D> PartModuleDrawLogic::GetTexture2D() const {
    return headTexture();
}

// --- Grid lines ---

void PartModuleDrawLogic::setGridWidths(float width1, float width2) {
    for (int i = 0; i < 12; ++i) {
        Renderer* renderer = partRenderer(i);
        if (!renderer) continue;
        renderer->SetFloat("_Width1", width1);
        renderer->SetFloat("_Width2", width2);
    }
}

void PartModuleDrawLogic::refreshMeshState() {
    if (!meshRender64_Head() || !meshRender128_Head()) loadMaterials();
    if (!Config::IS_SHOW_MESH) {
        setGridWidths(Material::kNoGridLine, Material::kNoGridLine);
        return;
    }
    if (!mTexture2D) return;
    if (mTexture2D->width() == 64) {
        setGridWidths(Config::MeshLineWidth64, Material::kNoGridLine);
    } else {
        setGridWidths(Config::MeshLineWidth64, Config::MeshLineWidth128);
    }
}

void PartModuleDrawLogic::restoreGridWidths() {
    Config::MeshLineWidth64 = Config::MaxMeshLineWidth64;
    Config::MeshLineWidth128 = Config::MaxMeshLineWidth128;
    refreshMeshState();
}

// --- Visibility ---

void PartModuleDrawLogic::hideAll() {
    findPartObjects();
    for (GameObject* mesh : partMeshes()) setActive(mesh, false);
    for (GameObject* box : boxes()) setActive(box, false);
}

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
    DOTween::Kill(*root);
    if (Transform* parent = root->parent()) DOTween::Kill(*parent);
    restPose(true);
    restoreGridWidths();
}

void PartModuleDrawLogic::toBig() {
    Transform* root = transform();
    if (root->localScale().x >= static_cast<float>(Config::MAX_PART_SCALE)) return;
    root->SetLocalScale(root->localScale() + Vector3(kZoomStep));
    Config::MODULE_PART_CURRENT_SCALE = root->localScale().x;
    if (Config::MeshLineWidth64 > Config::MinMeshLineWidth64) {
        Config::MeshLineWidth64 = Config::MeshLineWidth64 - kLineStep64;
        bigChange = true;
    }
    if (Config::MeshLineWidth128 > Config::MinMeshLineWidth128) {
        Config::MeshLineWidth128 = roundTo4(Config::MeshLineWidth128 - kLineStep128);
        bigChange = true;
    }
    if (bigChange) {
        bigChange = false;
        refreshMeshState();
    }
}

void PartModuleDrawLogic::toSmall() {
    Transform* root = transform();
    if (root->localScale().x <= static_cast<float>(Config::MIN_PART_SCALE)) return;
    root->SetLocalScale(root->localScale() - Vector3(kZoomStep));
    Config::MODULE_PART_CURRENT_SCALE = root->localScale().x;
    if (Config::MeshLineWidth64 < Config::MaxMeshLineWidth64) {
        Config::MeshLineWidth64 = Config::MeshLineWidth64 + kLineStep64;
        smallChange = true;
    }
    if (Config::MeshLineWidth128 < Config::MaxMeshLineWidth128) {
        Config::MeshLineWidth128 = roundTo4(Config::MeshLineWidth128 + kLineStep128);
        smallChange = true;
    }
    if (smallChange) {
        smallChange = false;
        refreshMeshState();
    }
}

// --- History ---

void PartModuleDrawLogic::lastStep() {
    if (skinTools) skinTools->lastStep();
}

void PartModuleDrawLogic::nextStep() {
    if (skinTools) skinTools->nextStep();
}

void PartModuleDrawLogic::onEndLonePressed() {
    if (skinTools) skinTools->saveOperationToStack();
}

// --- Painting ---

bool PartModuleDrawLogic::castFrom(Vector2 screenPoint, RaycastHit& result) const {
    if (!mainCamera) return false;
    return Physics::Raycast(mainCamera->ScreenPointToRay(screenPoint), result);
}

Color PartModuleDrawLogic::GetColorTool(Vector2 uv) const {
    if (!mTexture2D) return TransparentColor;
    const Vector2 p = ModelPaintTool::HitPoint(uv, mTexture2D->width(), mTexture2D->height());
    Debug::Log("part colour picker: uv (" + std::to_string(uv.x) + ", " + std::to_string(uv.y) +
               "), texel (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    return mTexture2D->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

void PartModuleDrawLogic::pickColor(Vector2 uv) {
    paintColor = GetColorTool(uv);
    if (!mainControl) findHost();
    if (!mainControl) return;
    activityLogic = mainControl->quickColorTarget(Config::THREE_D_PART_ACTIVITY);
    if (activityLogic) activityLogic->setQuickColor(paintColor);
}

void PartModuleDrawLogic::DrawModulePart(bool isTap) {
    if (!mainCamera) mainCamera = Camera::main();
    RaycastHit pointerHit;
    if (!castFrom(Vector2(Input::mousePosition()), pointerHit)) return;
    if (Input::touchCount() == 0) return;
    if (!castFrom(Input::GetTouch(0).position, hit)) return;

    // Unlike the whole model, a disabled renderer of the shown part is still painted.
    Renderer* renderer = hit.gameObject ? hit.gameObject->GetComponent<Renderer>() : nullptr;
    if (!renderer) return;
    const std::shared_ptr<Material>& material = renderer->sharedMaterial();
    if (!material || !material->mainTexture()) return;
    if (!dynamic_cast<MeshCollider*>(hit.collider)) return;
    if (!mTexture2D || !skinTools) return;

    const Vector2 uv = hit.textureCoord;
    const Vector2 point = ModelPaintTool::HitPoint(uv, mTexture2D->width(), mTexture2D->height());
    const ModelToolState tools = ModelToolState::ModulePart();
    ModelPaintTool::Paint(*skinTools, tools, hit.gameObject->tag(), point, paintColor);
    if (tools.getColor) pickColor(uv);
    if (isTap) skinTools->saveOperationToStack();
}
