/*
 * Shows one body part of the skin and turns it to a chosen face. The turn goes to an outer object,
 * while the part meshes are switched and moved beneath it. Each turn ends by working out
 * visibility again from Config::CURRENT_SHOW_PLANE_PART and Config::IS_DRAW_SKIN_PLANE, so a
 * change of either has no effect here until refreshRotate or RefreshModulePartShowOrHide runs.
 */
#include "flat/PlaneModuleRefreshLogic.h"

#include "flat/PlaneModuleHost.h"
#include "platform/runtime/GameObject.h"
#include "common/Config.h"

namespace {
struct SideRow {
    int code;
    Vector3 euler;
};
// Each side slightly from above or below and from one side, so the part reads as a solid.
constexpr SideRow kSides[] = {
    {PlaneModuleRefreshLogic::ROTATE_FRONT, {15.0f, 15.0f, 0.0f}},
    {PlaneModuleRefreshLogic::ROTATE_BACK, {-15.0f, 145.0f, 0.0f}},
    {PlaneModuleRefreshLogic::ROTATE_LEFT, {-15.0f, -75.0f, 0.0f}},
    {PlaneModuleRefreshLogic::ROTATE_RIGHT, {-15.0f, 45.0f, 0.0f}},
    {PlaneModuleRefreshLogic::ROTATE_TOP, {-45.0f, 15.0f, 0.0f}},
    {PlaneModuleRefreshLogic::ROTATE_BOTTOM, {60.0f, 15.0f, 0.0f}},
};

// Part numbers 1 head, 2 body, 3 left arm, 4 right arm, 5 left leg, 6 right leg against the mesh
// order head, body, right arm, left arm, left leg, right leg.
constexpr int kMeshOfPart[] = {0, 1, 3, 2, 4, 5};

void setActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}
}  // namespace

void PlaneModuleRefreshLogic::Start() {
    if (GameObject* host = GameObject::Find(Config::MAIN_ACTIVITY))
        mainControl = host->GetComponent<PlaneModuleHost>();
    loadMaterials();
}

int PlaneModuleRefreshLogic::MeshIndexOfPart(int part) {
    if (part < 1 || part > 6) return -1;
    // The two orders differ in the arms: part 3, the left arm, reads entry 2 and gives mesh 3.
    return kMeshOfPart[part - 1];
}

Transform* PlaneModuleRefreshLogic::turnedObject() {
    if (rotateParent) return rotateParent;
    return transform()->parent() ? transform()->parent() : transform();
}

void PlaneModuleRefreshLogic::setTextureSkin(const std::shared_ptr<Texture2D>& texture) {
    mTexture2D = texture;
    if (acceptSize(mTexture2D)) bindAtSize();
}

void PlaneModuleRefreshLogic::refreshRotate(int rotateType) {
    for (const SideRow& row : kSides) {
        if (row.code == rotateType) turnedObject()->SetLocalEulerAngles(row.euler);
    }
    RefreshModulePartShowOrHide();
}

void PlaneModuleRefreshLogic::hideAll() {
    findPartObjects();
    for (GameObject* mesh : partMeshes()) setActive(mesh, false);
}

void PlaneModuleRefreshLogic::RefreshModulePartShowOrHide() {
    // Everything is hidden first, so the previous part cannot stay visible and the early return
    // below leaves nothing shown.
    hideAll();
    const int index = MeshIndexOfPart(Config::CURRENT_SHOW_PLANE_PART);
    if (index < 0) return;
    const auto meshes = partMeshes();
    GameObject* base = meshes[static_cast<std::size_t>(index)];
    // Overlay meshes follow the six base meshes in the same order, so part 4 uses base 2 and
    // overlay 8.
    GameObject* cloth = meshes[static_cast<std::size_t>(index + 6)];
    setActive(base, true);
    setActive(cloth, !Config::IS_DRAW_SKIN_PLANE);
    for (GameObject* mesh : {base, cloth}) {
        // Placed after refreshRotate has turned the outer object, so the turn does not carry the
        // pair away from its spot.
        if (mesh) mesh->transform()->SetPosition(Config::refreshModulePosition);
    }
}
