/*
 * Checks materials from the library down to the renderers that draw with them. MaterialLibrary
 * hands every caller of a path the same shared object, so a write through one holder shows for
 * all. Renderers can lay their own float values over that shared material without touching it. The
 * later tests check which renderers count as drawn, in what order, and that a skinned renderer
 * brings its own mesh.
 */
#include <ostream>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "platform/texture/Texture2D.h"

namespace {

TEST_F(SceneTest, LoadReturnsTheOneMaterialOfAPath) {
    MaterialLibrary::Register("Materials/64_head", Material(ShaderKind::Skin));
    MaterialLibrary::Register("Materials/64_body", Material(ShaderKind::Skin));
    auto head = MaterialLibrary::Load("Materials/64_head");
    ASSERT_NE(head, nullptr);
    // Compares pointers, not contents: both loads must give the same object.
    EXPECT_EQ(MaterialLibrary::Load("Materials/64_head"), head);
    EXPECT_NE(MaterialLibrary::Load("Materials/64_body"), head);
    // The name is the last part of the path.
    EXPECT_EQ(head->name(), "64_head");

    // What one holder sets, every holder of the path sees.
    auto texture = std::make_shared<Texture2D>(64, 64);
    head->SetMainTexture(texture);
    EXPECT_EQ(MaterialLibrary::Load("Materials/64_head")->mainTexture(), texture);

    EXPECT_EQ(MaterialLibrary::Load("Materials/64_Head"), nullptr) << "paths are exact";
    EXPECT_EQ(MaterialLibrary::Load("Materials/missing"), nullptr);
    EXPECT_TRUE(MaterialLibrary::Contains("Materials/64_body"));
    // The list is sorted by path: the body comes first although it was registered second.
    EXPECT_EQ(MaterialLibrary::paths(), (std::vector<std::string>{"Materials/64_body", "Materials/64_head"}));
}

TEST_F(SceneTest, RegisteringAgainReplacesForLaterLoads) {
    Material first(ShaderKind::Skin);
    first.SetFloat("_Width1", 0.04f);
    MaterialLibrary::Register("Materials/cell", first);
    auto held = MaterialLibrary::Load("Materials/cell");
    // Puts a new object under the path instead of writing into the old one, so the material held
    // from before keeps its shader and width.
    MaterialLibrary::Register("Materials/cell", Material(ShaderKind::VertexColor));
    EXPECT_EQ(held->shader(), ShaderKind::Skin);
    EXPECT_FLOAT_EQ(held->GetFloat("_Width1"), 0.04f);
    EXPECT_EQ(MaterialLibrary::Load("Materials/cell")->shader(), ShaderKind::VertexColor);
}

// The initial value is what GetFloat answers on a new material: 0 for an undeclared property, and
// also for declared ones such as _MainTex and _Color that are not floats.
struct PropertyCase {
    ShaderKind shader;
    std::string property;
    bool declared;
    float initial;
};

void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.property;
}

class MaterialProperties : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(MaterialProperties, DeclaredByTheShader) {
    const PropertyCase& c = GetParam();
    Material m(c.shader);
    EXPECT_EQ(m.HasProperty(c.property), c.declared);
    EXPECT_FLOAT_EQ(m.GetFloat(c.property), c.initial);
}

INSTANTIATE_TEST_SUITE_P(Scene, MaterialProperties,
                         ::testing::Values(PropertyCase{ShaderKind::Skin, "_Width1", true, -0.01f},
                                           PropertyCase{ShaderKind::Skin, "_Width2", true, -0.01f},
                                           PropertyCase{ShaderKind::Skin, "_MainTex", true, 0},
                                           PropertyCase{ShaderKind::Skin, "_Color", true, 0},
                                           PropertyCase{ShaderKind::Skin, "_Glossiness", false, 0},
                                           PropertyCase{ShaderKind::VertexColor, "_Width1", true, -0.01f},
                                           PropertyCase{ShaderKind::VertexColor, "_MainTex", false, 0}),
                         [](const auto& info) {
                             // The shader name is part of the test name because _Width1 and
                             // _MainTex are listed for both shaders, and test names must not
                             // repeat. The first row becomes skin_Width1.
                             return std::string(Material::ShaderName(info.param.shader)) +
                                    info.param.property;
                         });

TEST(MaterialNames, ShaderNamesRoundTrip) {
    for (ShaderKind kind : {ShaderKind::Skin, ShaderKind::VertexColor}) {
        EXPECT_EQ(Material::ShaderFromName(Material::ShaderName(kind)), kind);
    }
    EXPECT_EQ(Material::ShaderName(ShaderKind::Skin), "skin");
    EXPECT_EQ(Material::ShaderName(ShaderKind::VertexColor), "vertexColor");
    // An unknown name gives an empty optional, not a default shader.
    EXPECT_FALSE(Material::ShaderFromName("Standard").has_value());
}

TEST(MaterialValues, SetFloatAddsAndChangesAndCopiesAreIndependent) {
    Material m;
    const auto before = m.changeCount();
    m.SetFloat("_Width1", 0.04f);
    // The shader does not declare this property; setting it is enough for HasProperty to report
    // it.
    m.SetFloat("_Extra", 2.0f);
    EXPECT_GT(m.changeCount(), before);
    EXPECT_TRUE(m.HasProperty("_Extra"));
    Material copy = m;
    copy.SetFloat("_Width1", 0.02f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Width1"), 0.04f);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Width1"), 0.02f);
}

// Twelve part renderers share one material; each writes its own widths.
TEST_F(SceneTest, RendererFloatsOverrideTheSharedMaterialForThatRendererOnly) {
    MaterialLibrary::Register("Materials/64_head", Material(ShaderKind::Skin));
    auto shared = MaterialLibrary::Load("Materials/64_head");
    shared->SetFloat("_Width2", 0.5f);
    GameObject* a = MakeMeshObject("Renderer08", MeshPrimitives::Box());
    GameObject* b = MakeMeshObject("Renderer14", MeshPrimitives::Box());
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);

    ra->SetFloat("_Width1", 0.04f);
    // This equals the material's own value but is still stored as an override, as the last check
    // of this test shows.
    rb->SetFloat("_Width1", -0.01f);
    EXPECT_FLOAT_EQ(ra->GetFloat("_Width1"), 0.04f);
    EXPECT_FLOAT_EQ(rb->GetFloat("_Width1"), -0.01f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Width1"), Material::kNoGridLine) << "the asset is unchanged";
    EXPECT_FLOAT_EQ(ra->GetFloat("_Width2"), 0.5f) << "falls back to the material";
    EXPECT_TRUE(ra->HasFloatOverride("_Width1"));
    EXPECT_FALSE(ra->HasFloatOverride("_Width2"));
    ra->SetFloat("_Width1", 0.03f);
    EXPECT_FLOAT_EQ(ra->GetFloat("_Width1"), 0.03f);
    ra->ClearFloatOverrides();
    // With the overrides gone, the renderer reads the material's value again.
    EXPECT_FLOAT_EQ(ra->GetFloat("_Width1"), Material::kNoGridLine);

    rb->SetSharedMaterial(nullptr);
    // Without a material there is nothing to fall back to, so a float that is not overridden reads
    // 0, while the override below survives.
    EXPECT_FLOAT_EQ(rb->GetFloat("_Width2"), 0.0f);
    EXPECT_FLOAT_EQ(rb->GetFloat("_Width1"), -0.01f);
}

TEST_F(SceneTest, DrawnRenderersInSortingThenCreationOrder) {
    auto material = std::make_shared<Material>();
    auto make = [&](const char* name, int order) {
        GameObject* go = MakeMeshObject(name, MeshPrimitives::Quad());
        auto* r = go->GetComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        r->SetSortingOrder(order);
        return r;
    };
    // Created first but with the higher sorting order, so it must come last; the two base
    // renderers share order 0 and keep their creation order.
    MeshRenderer* overlay = make("Overlay", 1);
    MeshRenderer* baseA = make("BaseA", 0);
    MeshRenderer* baseB = make("BaseB", 0);
    MeshRenderer* hidden = make("Hidden", 0);
    // From here each of four renderers lacks one condition for being drawn: an active object,
    // being enabled, a material, and a mesh.
    hidden->gameObject()->SetActive(false);
    MeshRenderer* disabled = make("Disabled", 0);
    disabled->SetEnabled(false);
    MeshRenderer* bare = make("NoMaterial", 0);
    bare->SetSharedMaterial(nullptr);
    MeshRenderer* noMesh = make("NoMesh", 0);
    noMesh->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);

    EXPECT_EQ(Renderer::DrawnInOrder(), (std::vector<Renderer*>{baseA, baseB, overlay}));
    // The full list keeps those four as well: three drawn and four not drawn make seven.
    EXPECT_EQ(Renderer::all().size(), 7u);
}

TEST_F(SceneTest, SkinnedRendererDrawsItsOwnMeshAndGivesItToTheCollider) {
    auto mesh = MeshPrimitives::Box();
    GameObject* go = GameObject::Create("Renderer09");
    // The mesh goes straight to the renderer, and the object gets no MeshFilter.
    auto* skinned = go->AddComponent<SkinnedMeshRenderer>(mesh);
    skinned->SetSharedMaterial(std::make_shared<Material>());
    EXPECT_EQ(skinned->drawnMesh(), mesh);
    EXPECT_TRUE(skinned->isDrawn());
    // The collider is given no mesh and takes the renderer's, so the renderer has to be on the
    // object before the collider is asked.
    EXPECT_EQ(go->AddComponent<MeshCollider>()->sharedMesh(), mesh);
}

}  // namespace
