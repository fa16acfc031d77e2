/*
 * Builds the four preview models and decides which of them is visible. Large previews appear
 * through a delayed call that reads the waiting texture from this object, while live previews are
 * switched by Update from the window state. Both kinds are picked by Config::IS_STEVE_SKIN at the
 * moment of use, so a change of character model needs no notice here. The behaviour pointers are
 * taken from the four objects by lookUpBehaviours, which must run again if those objects are
 * replaced.
 */
#include "flat/PlaneModuleScene.h"

#include <string>

#include "flat/PlaneModuleLogic.h"
#include "flat/PlaneModuleRefreshLogic.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "common/Config.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/CharacterModelLayout.h"

namespace {
constexpr const char* kShowPreviewModule = "showPreviewModule";

void setActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

// A large preview: the whole character under its parent, without the overlay-mode box shells.
GameObject* buildLargePreview(bool isSteve, const char* name) {
    // A separate parent keeps pitch apart from the model's yaw, which lets resetModuleRotate level
    // the one without touching the other.
    GameObject* parent = GameObject::Create(std::string(name) + "Parent");
    CharacterModelObjects model = CharacterModelBuilder::Build(parent->transform(), isSteve, name);
    for (GameObject* box : model.boxes) Object::Destroy(box);
    model.root->AddComponent<PlaneModuleLogic>();
    // Stays inactive until showPreviewModule picks the model to show.
    model.root->SetActive(false);
    return model.root;
}

// One part mesh of a live preview, centred on its own origin so it turns about its middle.
GameObject* livePart(Transform* root, const CharacterPartInfo& part, bool isSteve, bool cloth) {
    CharacterMeshData data = CharacterModelLayout::PartMesh(part, isSteve, cloth, 64);
    const Vector3 centre = CharacterModelLayout::Centre(part);
    // Moving the centre to the origin makes the part turn about its own middle, and makes a
    // position given to the mesh the position of that middle. With a centre at y 0.5, a vertex at
    // y 0.75 ends up at 0.25.
    for (Vector3& v : data.vertices) v -= centre;
    const std::string name(cloth ? part.clothName : part.baseName);
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(data.vertices);
    mesh->SetNormals(data.normals);
    mesh->SetUVs(data.uv);
    mesh->SetAllColors(Color::White());
    mesh->SetTriangles(data.triangles);
    GameObject* go = GameObject::Create(name, root);
    go->SetTag(std::string(part.tag));
    go->AddComponent<MeshFilter>(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>();
    // The overlay is drawn over the base part.
    if (cloth) renderer->SetSortingOrder(2);
    // The view later activates the pair for the edited part, so the parts do not all show at once
    // at the start.
    go->SetActive(false);
    return go;
}

// A live preview: the parent (turned to a side) > the view's object (scaled, and turned by 180
// degrees about y like a model root at rest, so an unturned parent shows the part's front to the
// camera) > the twelve meshes.
GameObject* buildLivePreview(bool isSteve, const char* name) {
    GameObject* parent = GameObject::Create(std::string(name) + "Parent");
    GameObject* root = GameObject::Create(name, parent->transform());
    // The whole character is one unit high in the model's units, so at 3.2 a part a quarter of
    // that height is 0.8 world units tall.
    root->transform()->SetLocalScale(Vector3(PlaneModuleScene::kLivePreviewScale));
    root->transform()->SetLocalEulerAngles(Vector3(0.0f, CharacterModelBuilder::kRestYaw, 0.0f));
    const auto parts = CharacterModelLayout::Parts(isSteve);
    for (bool cloth : {false, true}) {
        for (const CharacterPartInfo& part : parts) livePart(root->transform(), part, isSteve, cloth);
    }
    auto* view = root->AddComponent<PlaneModuleRefreshLogic>();
    // The view turns this parent and leaves the root's own 180 degree yaw alone, so the angles of
    // its side table come on top of that rest pose.
    view->rotateParent = parent->transform();
    root->SetActive(false);
    return root;
}
}  // namespace

PlaneModuleScene PlaneModuleScene::Build() {
    PlaneModuleScene scene;
    scene.PlaneModule = buildLargePreview(true, "PlaneModule");
    scene.PlaneAlexModule = buildLargePreview(false, "PlaneAlexModule");
    scene.PlayerPlaneRefresh = buildLivePreview(true, "PlayerPlaneRefresh");
    scene.PlayerAlexPlaneRefresh = buildLivePreview(false, "PlayerAlexPlaneRefresh");
    scene.lookUpBehaviours();
    return scene;
}

void PlaneModuleScene::lookUpBehaviours() {
    // A missing object gives a null behaviour, which the methods below test before use.
    const auto large = [](GameObject* go) { return go ? go->GetComponent<PlaneModuleLogic>() : nullptr; };
    const auto live = [](GameObject* go) {
        return go ? go->GetComponent<PlaneModuleRefreshLogic>() : nullptr;
    };
    planeSteveModuleLogic = large(PlaneModule);
    planeAlexModuleLogic = large(PlaneAlexModule);
    planeSteveModuleRefreshLogic = live(PlayerPlaneRefresh);
    planeAlexModuleRefreshLogic = live(PlayerAlexPlaneRefresh);
}

PlaneModuleLogic* PlaneModuleScene::currentModule() const {
    return Config::IS_STEVE_SKIN ? planeSteveModuleLogic : planeAlexModuleLogic;
}

PlaneModuleRefreshLogic* PlaneModuleScene::currentLivePreview() const {
    return Config::IS_STEVE_SKIN ? planeSteveModuleRefreshLogic : planeAlexModuleRefreshLogic;
}

void PlaneModuleScene::showHidePlaneModule(Behaviour& scheduler, bool isShow,
                                           std::shared_ptr<Texture2D> texture) {
    if (isShow) {
        showPreviewTexture2D = std::move(texture);
        // The texture is read when the call fires, so a second request within the 0.6 seconds
        // shows the newer one. The lambda holds this object's address, so the scene must neither
        // move nor be destroyed while the call is waiting.
        scheduler.Invoke(kShowPreviewModule, kShowPreviewDelay, [this] { showPreviewModule(); });
        return;
    }
    // The waiting call goes first, as it would otherwise bring the model back after the hiding.
    // The texture itself stays held in showPreviewTexture2D until the next request replaces it.
    scheduler.CancelInvoke(kShowPreviewModule);
    setActive(PlaneModule, false);
    setActive(PlaneAlexModule, false);
}

void PlaneModuleScene::showPreviewModule() {
    // The model is chosen now and not when the preview was asked for, so a switch during the delay
    // is respected.
    setActive(PlaneModule, Config::IS_STEVE_SKIN);
    setActive(PlaneAlexModule, !Config::IS_STEVE_SKIN);
    if (PlaneModuleLogic* module = currentModule()) module->setTextureSkin(showPreviewTexture2D);
}

void PlaneModuleScene::setPlaneModuleRotate(int rotate) {
    if (PlaneModuleLogic* module = currentModule()) module->setRotate(rotate);
}

void PlaneModuleScene::resetModuleRotate() {
    for (GameObject* module : {PlaneModule, PlaneAlexModule}) {
        if (!module) continue;
        // The model's own yaw is left as it was; setPlaneModuleRotate is what changes it.
        if (Transform* parent = module->transform()->parent()) parent->SetLocalEulerAngles(Vector3(0.0f));
    }
}

void PlaneModuleScene::loadLivePreview(const std::shared_ptr<Texture2D>& texture) {
    PlaneModuleRefreshLogic* preview = currentLivePreview();
    if (!preview) return;
    preview->setTextureSkin(texture);
    // This call also selects the visible part, so it is needed even when the preview already faces
    // front.
    preview->refreshRotate(PlaneModuleRefreshLogic::ROTATE_FRONT);
}

void PlaneModuleScene::Update(bool noWindowOpen) {
    // Runs every frame, but setActive passes on real changes alone, so a steady state costs two
    // comparisons.
    setActive(PlayerPlaneRefresh, noWindowOpen && Config::IS_STEVE_SKIN);
    setActive(PlayerAlexPlaneRefresh, noWindowOpen && !Config::IS_STEVE_SKIN);
}
