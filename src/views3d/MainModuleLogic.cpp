#include "views3d/MainModuleLogic.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/runtime/DOTween.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"
#include "shell/common/CommonUtils.h"
#include "shell/common/Config.h"
#include "views3d/EditorViewHost.h"
#include "views3d/ModelPaintTool.h"

namespace {

constexpr float kRestScale = 21.0f;
constexpr float kRestRootY = -4.6f;
constexpr float kZoomStepY = 0.2f;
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

void MainModuleLogic::findPartObjects() {
    SkinModelView::findPartObjects();
    static constexpr std::array<const char*, 6> kBoxNames = {"BoxHead",    "BoxBody",    "BoxRightArm",
                                                             "BoxLeftArm", "BoxLeftLeg", "BoxRightLeg"};
    const std::array<GameObject**, 6> fields = {&BoxHead,    &BoxBody,    &BoxRightArm,
                                                &BoxLeftArm, &BoxLeftLeg, &BoxRightLeg};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!*fields[i]) *fields[i] = findDescendant(kBoxNames[i]);
    }
}

void MainModuleLogic::Start() {
    if (GameObject* host = GameObject::Find(Config::MAIN_ACTIVITY))
        mainControl = host->GetComponent<EditorViewHost>();
    mainCamera = Camera::main();
    loadMaterials();
    CommonUtils::showAdsDialog();
}

// --- Binding ---

void MainModuleLogic::setTextutreSkin(std::shared_ptr<Texture2D> texture) {
    mTexture2D = std::move(texture);
    if (acceptSize(mTexture2D)) bindAtSizeWithEngine();
    Config::MeshLineWidth64 = Config::MaxMeshLineWidth64;
    Config::MeshLineWidth128 = Config::MaxMeshLineWidth128;
    refreshMeshState();
}

void MainModuleLogic::bindAtSizeWithEngine() {
    bindAtSize();
    skinTools = std::make_unique<SkinTools>(mTexture2D);
}

std::shared_ptr<Texture2D> MainModuleLogic::GetTexture2D() const {
    return headTexture();
}

// --- Grid lines ---

void MainModuleLogic::setGridWidths(float width1, float width2) {
    for (int i = 0; i < 12; ++i) {
        Renderer* renderer = partRenderer(i);
        if (!renderer) continue;
        renderer->SetFloat("_Width1", width1);
        renderer->SetFloat("_Width2", width2);
    }
}

void MainModuleLogic::refreshMeshState() {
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

// --- Visibility ---

std::array<bool, 6> MainModuleLogic::partVisibility() {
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
    Config::MeshLineWidth64 = Config::MaxMeshLineWidth64;
    Config::MeshLineWidth128 = Config::MaxMeshLineWidth128;
    refreshMeshState();
}

void MainModuleLogic::toBig() {
    Transform* root = transform();
    if (root->localScale().x >= static_cast<float>(Config::MAX_SCALE)) return;
    root->SetLocalScale(root->localScale() + scaleUnit);
    root->SetPosition(root->position() - Vector3(0.0f, kZoomStepY, 0.0f));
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

void MainModuleLogic::toSmall() {
    Transform* root = transform();
    if (root->localScale().x <= static_cast<float>(Config::MIN_SCALE)) return;
    root->SetLocalScale(root->localScale() - scaleUnit);
    root->SetPosition(root->position() + Vector3(0.0f, kZoomStepY, 0.0f));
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

void MainModuleLogic::lastStep() {
    if (skinTools) skinTools->lastStep();
}

void MainModuleLogic::nextStep() {
    if (skinTools) skinTools->nextStep();
}

void MainModuleLogic::onEndLonePressed() {
    if (skinTools) skinTools->saveOperationToStack();
}

// --- Painting ---

bool MainModuleLogic::castFrom(Vector2 screenPoint, RaycastHit& result) const {
    if (!mainCamera) return false;
    return Physics::Raycast(mainCamera->ScreenPointToRay(screenPoint), result);
}

Color MainModuleLogic::GetColorTool(Vector2 uv) const {
    if (!mTexture2D) return TransparentColor;
    const Vector2 p = ModelPaintTool::HitPoint(uv, mTexture2D->width(), mTexture2D->height());
    return mTexture2D->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

void MainModuleLogic::pickColor(Vector2 uv) {
    paintColor = GetColorTool(uv);
    if (!mainControl) return;
    activityLogic = mainControl->quickColorTarget(Config::THREE_D_ACTIVITY);
    if (activityLogic) activityLogic->setQuickColor(paintColor);
}

void MainModuleLogic::DrawModule(bool isTap) {
    if (!mainCamera) mainCamera = Camera::main();
    RaycastHit pointerHit;
    if (!castFrom(Vector2(Input::mousePosition()), pointerHit)) return;
    if (Input::touchCount() == 0) return;
    if (!castFrom(Input::GetTouch(0).position, hit)) return;

    Renderer* renderer = hit.gameObject ? hit.gameObject->GetComponent<Renderer>() : nullptr;
    if (!renderer || !renderer->enabled()) return;
    const std::shared_ptr<Material>& material = renderer->sharedMaterial();
    if (!material || !material->mainTexture()) return;
    if (!dynamic_cast<MeshCollider*>(hit.collider)) return;
    if (!mTexture2D || !skinTools) return;

    const Vector2 uv = hit.textureCoord;
    const Vector2 point = ModelPaintTool::HitPoint(uv, mTexture2D->width(), mTexture2D->height());
    const ModelToolState tools = ModelToolState::Module();
    ModelPaintTool::Paint(*skinTools, tools, hit.gameObject->tag(), point, paintColor);
    if (tools.getColor) pickColor(uv);
    if (isTap) skinTools->saveOperationToStack();
}
