/*
 * Gives a paintable model its editing side: binding a texture builds a painting engine over it,
 * and a touch is turned by ray casts into a texel that the engine paints. The grid-line widths
 * live in Config, so the zoom steps change them there first and refreshMeshState then copies them
 * to the part renderers. Painting needs a camera, a bound texture and an engine, and paints
 * nothing when one of them is absent.
 */
#include "views3d/EditableModelView.h"

#include <cmath>

#include "common/Config.h"
#include "platform/input/Input.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"
#include "views3d/EditorViewHost.h"
#include "views3d/ModelPaintTool.h"

namespace {

constexpr float kLineStep64 = 0.002f;
constexpr float kLineStep128 = 0.0008f;

// Rounds to four decimal places in double precision, ties to even (the current rounding mode).
float roundTo4(float value) {
    // Repeated float steps of 0.0008 would gather small errors; here 0.00439999 becomes 43.9999,
    // rounds to 44 and comes back as 0.0044.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10000.0) / 10000.0);
}

}  // namespace

void EditableModelView::findPartObjects() {
    SkinModelView::findPartObjects();
    static constexpr std::array<const char*, 6> kBoxNames = {"BoxHead",    "BoxBody",    "BoxRightArm",
                                                             "BoxLeftArm", "BoxLeftLeg", "BoxRightLeg"};
    // Names and fields are paired by index, so both arrays must keep the same order, with the left
    // leg before the right leg.
    const std::array<GameObject**, 6> fields = {&BoxHead,    &BoxBody,    &BoxRightArm,
                                                &BoxLeftArm, &BoxLeftLeg, &BoxRightLeg};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!*fields[i]) *fields[i] = findDescendant(kBoxNames[i]);
    }
}

void EditableModelView::Start() {
    findHost();
    mainCamera = Camera::main();
    loadMaterials();
}

void EditableModelView::findHost() {
    if (GameObject* host = GameObject::Find(Config::MAIN_ACTIVITY))
        mainControl = host->GetComponent<EditorViewHost>();
}

// --- Binding ---

void EditableModelView::bindWithEngine(std::shared_ptr<Texture2D> texture) {
    mTexture2D = std::move(texture);
    if (!acceptSize(mTexture2D)) return;
    bindAtSize();
    skinTools = std::make_unique<SkinTools>(mTexture2D, Config::IS_STEVE_SKIN);
}

std::shared_ptr<Texture2D> EditableModelView::GetTexture2D() const {
    return headTexture();
}

// --- Grid lines ---

void EditableModelView::setGridWidths(float width1, float width2) {
    for (int i = 0; i < 12; ++i) {
        Renderer* renderer = partRenderer(i);
        if (!renderer) continue;
        renderer->SetFloat("_Width1", width1);
        renderer->SetFloat("_Width2", width2);
    }
}

void EditableModelView::refreshMeshState() {
    // A missing head material of either size triggers the loading, so a refresh may come before
    // Start has run.
    if (!meshRender64_Head() || !meshRender128_Head()) loadMaterials();
    if (!Config::IS_SHOW_MESH) {
        setGridWidths(Material::kNoGridLine, Material::kNoGridLine);
        return;
    }
    if (!mTexture2D) return;
    // _Width2 carries the line width for 128-pixel skins; a 64-pixel skin has no use for it, so it
    // gets kNoGridLine there.
    if (mTexture2D->width() == 64) {
        setGridWidths(Config::MeshLineWidth64, Material::kNoGridLine);
    } else {
        setGridWidths(Config::MeshLineWidth64, Config::MeshLineWidth128);
    }
}

void EditableModelView::restoreGridWidths() {
    Config::MeshLineWidth64 = Config::MaxMeshLineWidth64;
    Config::MeshLineWidth128 = Config::MaxMeshLineWidth128;
    refreshMeshState();
}

// The two widths are tested separately, so one can stop at its limit while the other still
// changes. The renderers are written once, after both steps, and only if at least one width
// changed.
void EditableModelView::narrowGridLines() {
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

void EditableModelView::widenGridLines() {
    if (Config::MeshLineWidth64 < Config::MaxMeshLineWidth64) {
        Config::MeshLineWidth64 = Config::MeshLineWidth64 + kLineStep64;
        smallChange = true;
    }
    if (Config::MeshLineWidth128 < Config::MaxMeshLineWidth128) {
        Config::MeshLineWidth128 = roundTo4(Config::MeshLineWidth128 + kLineStep128);
        smallChange = true;
    }
    if (smallChange) {
        // Clearing the flag here lets a later call with both widths at their maximum skip the
        // refresh.
        smallChange = false;
        refreshMeshState();
    }
}

// --- History ---

void EditableModelView::lastStep() {
    if (skinTools) skinTools->lastStep();
}

void EditableModelView::nextStep() {
    if (skinTools) skinTools->nextStep();
}

bool EditableModelView::canUndo() const {
    return skinTools && skinTools->history().undoCount() > 0;
}

bool EditableModelView::canRedo() const {
    return skinTools && skinTools->history().redoCount() > 0;
}

void EditableModelView::onEndLonePressed() {
    // paintAtTouch saves history only for a tap, so a held stroke is recorded here, when it ends.
    if (skinTools) skinTools->saveOperationToStack();
}

// --- Painting ---

bool EditableModelView::castFrom(Vector2 screenPoint, RaycastHit& result) const {
    if (!mainCamera) return false;
    return Physics::Raycast(mainCamera->ScreenPointToRay(screenPoint), result);
}

Color EditableModelView::texelAt(Vector2 uv) const {
    if (!mTexture2D) return TransparentColor;
    // Uses the same HitPoint mapping as paintAtTouch, so the colour read belongs to the texel that
    // a touch there would paint.
    const Vector2 p = ModelPaintTool::HitPoint(uv, mTexture2D->width(), mTexture2D->height());
    return mTexture2D->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

void EditableModelView::sendQuickColor(const char* activity) {
    if (!mainControl) return;
    // The target is looked up on each call, and a null result replaces the old pointer, so a
    // window that is no longer registered is not used.
    activityLogic = mainControl->quickColorTarget(activity);
    if (activityLogic) activityLogic->setQuickColor(paintColor);
}

void EditableModelView::paintAtTouch(bool isTap, const ModelToolState& tools, bool paintDisabled) {
    if (!mainCamera) mainCamera = Camera::main();
    RaycastHit pointerHit;
    // This first ray is only a gate: its result is dropped, and the hit used for painting comes
    // from touch 0 below.
    if (!castFrom(Vector2(Input::mousePosition()), pointerHit)) return;
    if (Input::touchCount() == 0) return;
    if (!castFrom(Input::GetTouch(0).position, hit)) return;

    Renderer* renderer = hit.gameObject ? hit.gameObject->GetComponent<Renderer>() : nullptr;
    if (!renderer) return;
    if (!paintDisabled && !renderer->enabled()) return;
    const std::shared_ptr<Material>& material = renderer->sharedMaterial();
    if (!material || !material->mainTexture()) return;
    // The texture coordinate is taken only from a MeshCollider hit; any other collider ends the
    // call here.
    if (!dynamic_cast<MeshCollider*>(hit.collider)) return;
    if (!mTexture2D || !skinTools) return;

    const Vector2 uv = hit.textureCoord;
    const Vector2 point = ModelPaintTool::HitPoint(uv, mTexture2D->width(), mTexture2D->height());
    ModelPaintTool::Paint(*skinTools, tools, hit.gameObject->tag(), point, paintColor);
    // Paint has already run with the former paintColor, so a picked colour takes effect from the
    // next call.
    if (tools.getColor) pickColor(uv);
    if (isTap) skinTools->saveOperationToStack();
}
