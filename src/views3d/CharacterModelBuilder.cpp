/*
 * Assembles the character as scene objects: a root with base meshes, overlay meshes and
 * translucent shells below it, all taken from the part table for the chosen arms. The layout
 * delivers geometry as plain arrays, which are turned into Mesh objects here. Shells get sorting
 * order 1 and overlays 2, so the layers blend from the inside out. The rest pose is applied last
 * and moves only the parent and the root, leaving part vertices in model units.
 */
#include "views3d/CharacterModelBuilder.h"

#include "platform/math/Rotation.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "views3d/CharacterModelLayout.h"

namespace {

std::shared_ptr<Mesh> toMesh(const CharacterMeshData& data, std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(data.vertices);
    mesh->SetNormals(data.normals);
    mesh->SetUVs(data.uv);
    mesh->SetAllColors(Color::White());
    mesh->SetTriangles(data.triangles);
    return mesh;
}

GameObject* partMesh(Transform* root, std::string_view name, std::string_view tag,
                     const CharacterMeshData& data) {
    GameObject* go = GameObject::Create(std::string(name), root);
    go->SetTag(std::string(tag));
    auto mesh = toMesh(data, std::string(name));
    // Renderer and collider take the same mesh, so a ray hit yields the texture coordinate of the
    // surface that is drawn.
    go->AddComponent<SkinnedMeshRenderer>(mesh);
    go->AddComponent<MeshCollider>(mesh);
    return go;
}

// The base box grown by the shell margin, drawn in the shell colour.
GameObject* boxShell(Transform* root, const CharacterPartInfo& part) {
    GameObject* go = GameObject::Create(std::string(part.boxName), root);
    // The margin counts twice because the box grows on both sides: an 8-texel head edge becomes (8
    // + 0.2) / 32 = 0.25625 units.
    const Vector3 size = (part.sizeTexels + Vector3(2.0f * CharacterModelBuilder::kBoxShellTexels)) /
                         CharacterModelLayout::kTexelsPerUnit;
    std::array<SkinElement, kCharacterBoxFaceCount> unit{};
    unit.fill(SkinElement("", 0, 0, 1, 1));
    auto mesh = toMesh(CharacterBoxGeometry::Build(CharacterModelLayout::Centre(part), size, unit, 1),
                       std::string(part.boxName));
    // Replaces the white set by toMesh; the shared material is of the vertex colour kind, so tint
    // and opacity travel with the mesh.
    mesh->SetAllColors(Color{0.106f, 0.122f, 0.165f, CharacterModelBuilder::kBoxShellAlpha});
    go->AddComponent<MeshFilter>(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>(CharacterModelBuilder::BoxMaterial());
    // Drawn after the base meshes and before the overlay meshes, which lie further out.
    renderer->SetSortingOrder(1);
    return go;
}

}  // namespace

const std::shared_ptr<Material>& CharacterModelBuilder::BoxMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(ShaderKind::VertexColor, "characterBox");
        m->SetFloat("_Width1", Material::kNoGridLine);
        m->SetFloat("_Width2", Material::kNoGridLine);
        return m;
    }();
    return material;
}

CharacterModelObjects CharacterModelBuilder::Build(Transform* parent, bool isSteve, std::string rootName) {
    CharacterModelObjects objects;
    objects.root = GameObject::Create(std::move(rootName), parent);
    Transform* root = objects.root->transform();
    const auto parts = CharacterModelLayout::Parts(isSteve);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const CharacterPartInfo& part = parts[i];
        // Texture coordinates are fractions of the texture size, so a mesh built for 64 pixels
        // also fits a 128-pixel skin: 8/64 equals 16/128.
        objects.base[i] =
            partMesh(root, part.baseName, part.tag, CharacterModelLayout::PartMesh(part, isSteve, false, 64));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const CharacterPartInfo& part = parts[i];
        objects.cloth[i] =
            partMesh(root, part.clothName, part.tag, CharacterModelLayout::PartMesh(part, isSteve, true, 64));
        // Drawn last, over the base meshes and the box shells.
        objects.cloth[i]->GetComponent<SkinnedMeshRenderer>()->SetSortingOrder(2);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) objects.boxes[i] = boxShell(root, parts[i]);
    // This also resets a non-null parent, so any pitch or offset the caller gave it beforehand is
    // lost.
    ApplyRestPose(parent, root);
    return objects;
}

void CharacterModelBuilder::ApplyRestPose(Transform* parent, Transform* root) {
    if (parent) {
        parent->SetLocalPosition(Vector3(0.0f, 0.0f, kRestDepth));
        parent->SetRotation(Rotation::Identity());
    }
    if (!root) return;
    root->SetLocalEulerAngles(Vector3(0.0f, kRestYaw, 0.0f));
    root->SetLocalScale(Vector3(kRestScale));
    root->SetLocalPosition(Vector3(0.0f, kRestRootY, 0.0f));
}
