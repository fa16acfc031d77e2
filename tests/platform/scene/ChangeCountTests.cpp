/*
 * Runs a table of setters against the change counts of a renderer, a material and a mesh. Each row
 * names the count it watches, one action that writes the value already held and one that writes a
 * new value. The loop builds fresh subjects, brings them to the values the rows rely on, reads the
 * count, and then runs the two actions in that order.
 */
#include <functional>
#include <memory>

#include "SceneTestSupport.h"
#include "platform/scene/Material.h"
#include "platform/texture/Texture2D.h"

namespace {

// A value set to what it already is leaves a change count alone; a new value moves it. Each case
// sets the same value, then a new one, on a fresh renderer, material and mesh.
struct Subjects {
    MeshRenderer& renderer;
    Material& material;
    Mesh& mesh;
};

// The action in same must leave the number from count as it was; the one in changed must raise it.
// A same action is valid only if it writes what the loop's setup stored, so the two have to be
// edited together.
struct Case {
    const char* what;
    std::function<std::uint64_t(Subjects&)> count;
    std::function<void(Subjects&)> same;
    std::function<void(Subjects&)> changed;
};

std::uint64_t RendererCount(Subjects& s) {
    return s.renderer.changeCount();
}
std::uint64_t MaterialCount(Subjects& s) {
    return s.material.changeCount();
}
std::uint64_t MeshCount(Subjects& s) {
    return s.mesh.changeCount();
}

TEST_F(SceneTest, OnlyRealChangesOfRenderersMaterialsAndMeshesMoveTheirCounts) {
    // Shared by the setup and the texture row, so that the row sets the very texture the material
    // already holds.
    auto texture = std::make_shared<Texture2D>(2, 2);
    const Case cases[] = {
        {"renderer enabled", RendererCount, [](Subjects& s) { s.renderer.SetEnabled(true); },
         [](Subjects& s) { s.renderer.SetEnabled(false); }},
        {"renderer material", RendererCount,
         [](Subjects& s) { s.renderer.SetSharedMaterial(s.renderer.sharedMaterial()); },
         [](Subjects& s) { s.renderer.SetMaterial(std::make_shared<Material>()); }},
        {"renderer float", RendererCount, [](Subjects& s) { s.renderer.SetFloat("_Width1", 0.04f); },
         [](Subjects& s) { s.renderer.SetFloat("_Width1", 0.03f); }},
        {"renderer overrides", RendererCount, [](Subjects& s) { s.renderer.SetFloat("_Width1", 0.04f); },
         [](Subjects& s) {
             // The first call drops the _Width1 override from the setup; the second finds nothing
             // left to drop.
             s.renderer.ClearFloatOverrides();
             s.renderer.ClearFloatOverrides();
         }},
        {"renderer sorting order", RendererCount, [](Subjects& s) { s.renderer.SetSortingOrder(0); },
         [](Subjects& s) { s.renderer.SetSortingOrder(2); }},
        {"material texture", MaterialCount,
         [&texture](Subjects& s) {
             s.material.SetMainTexture(texture);
             s.material.SetMainTexture(texture);
         },
         [](Subjects& s) { s.material.SetMainTexture(nullptr); }},
        {"material colour", MaterialCount, [](Subjects& s) { s.material.SetColor(s.material.color()); },
         [](Subjects& s) {
             s.material.SetColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
         }},
        {"material float", MaterialCount,
         [](Subjects& s) { s.material.SetFloat("_Width1", Material::kNoGridLine); },
         [](Subjects& s) { s.material.SetFloat("_Extra", 1.0f); }},
        {"mesh vertices", MeshCount, [](Subjects& s) { s.mesh.SetVertices(s.mesh.vertices()); },
         [](Subjects& s) {
             // Works on a copy, so the mesh still holds the old positions when SetVertices
             // compares them with the new ones.
             auto moved = s.mesh.vertices();
             moved[0].x += 1.0f;
             s.mesh.SetVertices(moved);
         }},
        {"mesh colours", MeshCount,
         [](Subjects& s) {
             // The setup has already made every vertex white, so neither the single colour nor the
             // mesh's own colour list brings anything new.
             s.mesh.SetAllColors(Color::White());
             s.mesh.SetAllColors(Color::White());
             s.mesh.SetColors(s.mesh.colors());
         },
         [](Subjects& s) { s.mesh.SetAllColors(Color::Black()); }},
        {"mesh uv and triangles", MeshCount,
         [](Subjects& s) {
             // Writes both lists back unchanged; only the texture coordinates get new values in
             // the second action.
             s.mesh.SetUVs(s.mesh.uv());
             s.mesh.SetTriangles(s.mesh.triangles());
         },
         [](Subjects& s) { s.mesh.SetUVs(std::vector<Vector2>(s.mesh.uv().size(), Vector2(0.5f))); }},
    };
    for (const Case& c : cases) {
        GameObject* go = MakeMeshObject("Part", MeshPrimitives::Quad());
        auto* renderer = go->GetComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Material>());
        // This must equal the value in the same action of the "renderer float" and "renderer
        // overrides" rows, or their first step would count as a change.
        renderer->SetFloat("_Width1", 0.04f);
        // Separate from the renderer's material, so the material rows act on an object no renderer
        // here uses.
        Material material;
        material.SetMainTexture(texture);
        Mesh& mesh = *go->GetComponent<MeshFilter>()->sharedMesh();
        mesh.SetAllColors(Color::White());
        Subjects subjects{*renderer, material, mesh};
        // Read after the setup, whose own writes may already have moved the count.
        const std::uint64_t before = c.count(subjects);
        c.same(subjects);
        EXPECT_EQ(c.count(subjects), before) << c.what << ": set to its own value";
        c.changed(subjects);
        // Asks only for a higher count, not for a step of one, since an action may make several
        // calls.
        EXPECT_GT(c.count(subjects), before) << c.what << ": a new value";
    }
}

}  // namespace
