/*
 * Flattens the scene into one draw list: the camera's values, then one item per drawable renderer,
 * whose vertices and indices are appended to arrays shared by all items. Build does not clear the
 * list, so what it already holds stays in front. Items are added in draw order and sorted for
 * blending last, once their translucent flags are final.
 */
#include "platform/render/SceneDrawListBuilder.h"

#include "platform/runtime/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderer.h"

void SceneDrawListBuilder::Build(DrawList& list, TextureUploadCache& textures) {
    const Camera* camera = Camera::main();
    // Without a camera the list gets no items, and hasCamera stays as the caller left it.
    if (!camera) return;
    list.hasCamera = true;
    list.view = camera->worldToCameraMatrix();
    list.projection = camera->projectionMatrix();
    list.viewport = camera->rect();
    list.background = camera->backgroundColor();
    for (const Renderer* renderer : Renderer::DrawnInOrder()) Add(list, textures, *renderer);
    list.OrderForBlending();
}

void SceneDrawListBuilder::Add(DrawList& list, TextureUploadCache& textures, const Renderer& renderer) {
    const std::shared_ptr<Mesh> mesh = renderer.drawnMesh();
    const std::shared_ptr<Material>& material = renderer.material();
    // The indices are copied below without a range check, so a mesh that fails IndicesValid must
    // not get past here.
    if (!mesh || !material || !mesh->IndicesValid() || mesh->triangles().empty()) return;

    const auto& positions = mesh->vertices();
    const auto& uv = mesh->uv();
    const auto& colours = mesh->colors();
    const Color tint = material->color();
    // Mesh indices count from the mesh's own first vertex: with 24 vertices already in the list,
    // index 3 becomes 27.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.reserve(list.vertices.size() + positions.size());
    bool translucentColour = tint.a < 1.0f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Short uv or colour arrays are filled up with (0, 0) and white, which leaves the tint
        // alone.
        const Vector2 t = i < uv.size() ? uv[i] : Vector2(0.0f);
        const Color c = i < colours.size() ? colours[i] : Color::White();
        // A vertex alpha of 0.5 makes the draw translucent, 0 or 1 does not; a tint alpha below 1
        // does so for the whole mesh, even at 0.
        translucentColour = translucentColour || (c.a > 0.0f && c.a < 1.0f);
        list.vertices.push_back(DrawVertex{{positions[i].x, positions[i].y, positions[i].z},
                                           {t.x, t.y},
                                           {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}});
    }

    DrawItem item;
    item.material = material->shader() == ShaderKind::Skin ? DrawMaterial::Skin : DrawMaterial::VertexColor;
    item.model = renderer.transform()->localToWorldMatrix();
    item.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    for (int index : mesh->triangles()) list.indices.push_back(base + static_cast<std::uint32_t>(index));
    item.indexCount = static_cast<std::uint32_t>(mesh->triangles().size());
    // Must run before the translucent test, which looks the texture up in the list by this index.
    // Vertex-colour items keep -1 and skip that lookup.
    if (item.material == DrawMaterial::Skin) item.texture = textures.Use(list, material->mainTexture());
    item.translucent = translucentColour || (item.texture >= 0 && list.textures[item.texture].translucent);
    item.checker =
        item.material == DrawMaterial::Skin && renderer.GetFloat(Material::kCheckerProperty) > 0.5f;
    item.opaque = item.material == DrawMaterial::Skin && renderer.GetFloat(Material::kOpaqueProperty) > 0.5f;
    // Overrules the test above, so these items stay in the opaque group even with a translucent
    // texture or tint.
    if (item.checker || item.opaque) item.translucent = false;
    item.width1 = renderer.GetFloat("_Width1");
    item.width2 = renderer.GetFloat("_Width2");
    list.items.push_back(item);
}
