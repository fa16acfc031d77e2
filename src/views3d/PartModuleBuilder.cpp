/*
 * Builds the two body-part models as scene objects and finds them again by name later. Build makes
 * a parent and a root, hangs six base meshes, six overlay meshes and six box shells below the
 * root, then adds the view and sets the rest pose. Mesh data comes from the whole-model layout and
 * is recentred here. Names link building and finding: FindInScene searches for the names BuildPair
 * gave. ShowForTopWindow then switches the two roots, while the view decides which meshes below
 * them are visible.
 */
#include "views3d/PartModuleBuilder.h"

#include "platform/runtime/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "common/Config.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/CharacterModelLayout.h"
#include "views3d/PartModuleDrawLogic.h"

namespace {

// The shells' colour: the window background, partly opaque (as on the whole model).
constexpr Color kShellColor{0.106f, 0.122f, 0.165f, CharacterModelBuilder::kBoxShellAlpha};

std::shared_ptr<Mesh> toMesh(const CharacterMeshData& data, std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(data.vertices);
    mesh->SetNormals(data.normals);
    mesh->SetUVs(data.uv);
    mesh->SetAllColors(Color::White());
    mesh->SetTriangles(data.triangles);
    return mesh;
}

// The whole-model mesh of a part moved to the part's own centre and into part-model units.
CharacterMeshData centred(CharacterMeshData data, const CharacterPartInfo& part) {
    const Vector3 centre = CharacterModelLayout::Centre(part);
    // An offset from the centre times the layout's texels per unit gives texels, and dividing by
    // 110 gives part units. A vertex 4 texels above the centre ends at y = 4 / 110 + 0.01, about
    // 0.046.
    const float toPartUnits = CharacterModelLayout::kTexelsPerUnit / PartModuleBuilder::kTexelsPerUnit;
    const Vector3 lift(0.0f, PartModuleBuilder::kPartLift, 0.0f);
    for (Vector3& v : data.vertices) v = (v - centre) * toPartUnits + lift;
    return data;
}

GameObject* partMesh(Transform* root, std::string_view name, const CharacterPartInfo& part, bool isSteve,
                     bool cloth) {
    GameObject* go = GameObject::Create(std::string(name), root);
    go->SetTag(std::string(part.tag));
    auto mesh =
        toMesh(centred(CharacterModelLayout::PartMesh(part, isSteve, cloth, 64), part), std::string(name));
    // The filter and the collider below share one mesh, so a touch is tested against the same
    // triangles that are drawn.
    go->AddComponent<MeshFilter>(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>();
    // Overlay meshes over the box shells over the base meshes.
    renderer->SetSortingOrder(cloth ? 2 : 0);
    go->AddComponent<MeshCollider>(mesh);
    // The new object stays hidden until ModulePartDrawShowOrHide picks the part to show.
    go->SetActive(false);
    return go;
}

GameObject* boxShell(Transform* root, const CharacterPartInfo& part) {
    GameObject* go = GameObject::Create(std::string(part.boxName), root);
    // The shell margin is added on both sides of an edge, hence twice. With a margin of 0.5, a
    // 12-texel edge would become 13 / 110, about 0.118 units.
    const Vector3 size = (part.sizeTexels + Vector3(2.0f * CharacterModelBuilder::kBoxShellTexels)) /
                         PartModuleBuilder::kTexelsPerUnit;
    std::array<SkinElement, kCharacterBoxFaceCount> unit{};
    unit.fill(SkinElement("", 0, 0, 1, 1));
    const Vector3 centre(0.0f, PartModuleBuilder::kPartLift, 0.0f);
    auto mesh = toMesh(CharacterBoxGeometry::Build(centre, size, unit, 1), std::string(part.boxName));
    // Replaces the white vertex colours that toMesh wrote, which suit the textured parts but not
    // the shell.
    mesh->SetAllColors(kShellColor);
    go->AddComponent<MeshFilter>(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>(CharacterModelBuilder::BoxMaterial());
    renderer->SetSortingOrder(1);
    go->SetActive(false);
    return go;
}

// Searches depth first: a child is tested before its own descendants, and these before its next
// sibling. The starting object itself is not tested, and with duplicate names the first one met
// wins.
GameObject* findBelow(const Transform* at, std::string_view name) {
    for (Transform* child : at->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (GameObject* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

// The view component is what marks a root as usable: without the root or its view the result is
// empty. The remaining objects are read through the view, so they are the ones the view itself
// works with.
std::optional<PartModuleObjects> findModel(const Transform* group, const std::string& rootName) {
    GameObject* root = findBelow(group, rootName);
    auto* view = root ? root->GetComponent<PartModuleDrawLogic>() : nullptr;
    if (!view) return std::nullopt;
    PartModuleObjects objects;
    objects.root = root;
    objects.parent = root->transform()->parent() ? root->transform()->parent()->gameObject() : nullptr;
    objects.view = view;
    const auto meshes = view->partMeshes();
    for (std::size_t i = 0; i < 6; ++i) {
        // partMeshes lists the base meshes at 0 to 5 and the overlays at 6 to 11, so part 2 has
        // its base at 2 and its overlay at 8.
        objects.base[i] = meshes[i];
        objects.cloth[i] = meshes[i + 6];
    }
    objects.boxes = view->boxes();
    return objects;
}

}  // namespace

PartModuleObjects PartModuleBuilder::Build(Transform* group, bool isSteve, const std::string& rootName) {
    PartModuleObjects objects;
    objects.parent = GameObject::Create(rootName + "Parent", group);
    objects.root = GameObject::Create(rootName, objects.parent->transform());
    Transform* root = objects.root->transform();
    // The index of a part is also its slot in the three six-element arrays, so the layout must not
    // return more than six parts, and its order fixes the meaning of the slots.
    const auto parts = CharacterModelLayout::Parts(isSteve);
    for (std::size_t i = 0; i < parts.size(); ++i)
        objects.base[i] = partMesh(root, parts[i].baseName, parts[i], isSteve, false);
    for (std::size_t i = 0; i < parts.size(); ++i)
        objects.cloth[i] = partMesh(root, parts[i].clothName, parts[i], isSteve, true);
    for (std::size_t i = 0; i < parts.size(); ++i) objects.boxes[i] = boxShell(root, parts[i]);
    // Added after the eighteen children, so that the view's lookup by name finds them when it
    // awakes.
    objects.view = objects.root->AddComponent<PartModuleDrawLogic>();
    // The rest pose, without touching the editor's shared vectors (the window's opening sets them).
    objects.parent->transform()->SetLocalPosition(
        Vector3(0.0f, PartModuleDrawLogic::kRestParentY, Config::Position_Part_Z));
    root->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    root->SetLocalScale(Vector3(static_cast<float>(Config::MIN_PART_SCALE)));
    root->SetLocalPosition(Vector3(0.0f, PartModuleDrawLogic::kRestRootY, 0.0f));
    return objects;
}

PartModulePair PartModuleBuilder::BuildPair() {
    GameObject* group = GameObject::Create(kGroupName);
    return {Build(group->transform(), true, kSteveName), Build(group->transform(), false, kAlexName)};
}

// Gives a pair only when both models are complete; one missing model makes the whole result empty.
std::optional<PartModulePair> PartModuleBuilder::FindInScene() {
    GameObject* group = GameObject::Find(kGroupName);
    if (!group) return std::nullopt;
    auto steve = findModel(group->transform(), kSteveName);
    auto alex = findModel(group->transform(), kAlexName);
    if (!steve || !alex) return std::nullopt;
    return PartModulePair{*steve, *alex};
}

void PartModuleBuilder::ShowForTopWindow(GameObject* steveRoot, GameObject* alexRoot,
                                         std::optional<std::string_view> top, bool isSteve) {
    // An empty `top` counts as no window, so both models are then hidden.
    const bool shown = top && *top == Config::THREE_D_PART_ACTIVITY;
    const auto set = [](GameObject* go, bool active) {
        // Acts only on a change, because the rule runs every frame; a null root is skipped.
        if (go && go->activeSelf() != active) go->SetActive(active);
    };
    set(steveRoot, shown && isSteve);
    set(alexRoot, shown && !isSteve);
}
