/*
 * Tests the materials and the display views that show a skin beside the editable model. The plain
 * tests check material paths and the shared material library. The fixture tests build a model,
 * attach a view, give it a skin and read back materials, angles or limb poses after a number of
 * frames. Some drive the view through global Config flags, which keep their value until something
 * sets them again, so those tests switch them off before they end. The last test covers the
 * coloured cell and its private mesh.
 */
#include <gtest/gtest.h>

#include <set>

#include "ViewsSceneFixture.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Renderer.h"
#include "views3d/ChangeSizeModuleLogic.h"
#include "views3d/DetailModuleLogic.h"
#include "views3d/ModelMaterialPaths.h"
#include "views3d/Pixel.h"
#include "views3d/SelectModuleLogic.h"

namespace {

class DisplayModelsTest : public ViewsSceneFixture {
protected:
    // Builds a classic model under its own parent, attaches the view and runs one frame before
    // handing the view to the test. Pass `objects` to get the base and overlay box objects as
    // well.
    template <class View>
    View* BuildDisplayModel(const char* name, CharacterModelObjects* objects = nullptr) {
        GameObject* parent = GameObject::Create(std::string(name) + "Parent");
        CharacterModelObjects built = CharacterModelBuilder::Build(parent->transform(), true, name);
        if (objects) *objects = built;
        View* display = built.root->template AddComponent<View>();
        Frame();
        return display;
    }

    // Marks one texel with a known colour, so a test can tell that a converted copy kept the
    // pixels.
    static std::shared_ptr<Texture2D> Skin(int size, TextureFormat format = TextureFormat::RGBA32) {
        auto skin = std::make_shared<Texture2D>(size, size, format);
        skin->SetPixel32(1, 1, Color32{10, 20, 30, 255});
        return skin;
    }
};

// A path is the size, then the family word, then `cloth` for the overlay, then the part. Editable
// has no family word, so its 64 head is 64_head, while the 128 overlay right leg of Select is
// 128_select_cloth_rightLeg.
TEST(ModelMaterialTableTest, PathsOfEveryFamilyFollowTheNamingPattern) {
    struct Case {
        MaterialFamily family;
        bool is128;
        bool cloth;
        ModelPart part;
        const char* path;
    };
    const Case cases[] = {
        {MaterialFamily::Editable, false, false, ModelPart::Head, "Materials/64_head"},
        {MaterialFamily::Editable, true, true, ModelPart::LeftArm, "Materials/128_cloth_leftArm"},
        {MaterialFamily::Select, false, false, ModelPart::Head, "Materials/64_select_head"},
        {MaterialFamily::Select, true, true, ModelPart::RightLeg, "Materials/128_select_cloth_rightLeg"},
        {MaterialFamily::Detail, false, false, ModelPart::Body, "Materials/64_detail_body"},
        {MaterialFamily::Detail, true, true, ModelPart::LeftArm, "Materials/128_detail_cloth_leftArm"},
        {MaterialFamily::Plane, false, false, ModelPart::Head, "Materials/64_plane_head"},
        {MaterialFamily::Plane, true, true, ModelPart::RightLeg, "Materials/128_plane_cloth_rightLeg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelMaterialPaths::Path(c.family, c.is128, c.cloth, c.part), c.path);
}

// The 24 paths come in four blocks of six parts: 0 to 5, 6 to 11, 12 to 17 and 18 to 23. Index 23
// is therefore the sixth part of the last block, the 128 overlay.
TEST(ModelMaterialTableTest, LoadOrderIsSixtyFourBaseThenHundredTwentyEightThenTheOverlays) {
    const auto paths = ModelMaterialPaths::Paths(MaterialFamily::Editable);
    EXPECT_EQ(paths[0], "Materials/64_head");
    EXPECT_EQ(paths[3], "Materials/64_rightArm");
    EXPECT_EQ(paths[5], "Materials/64_rightLeg");
    EXPECT_EQ(paths[6], "Materials/128_head");
    EXPECT_EQ(paths[12], "Materials/64_cloth_head");
    EXPECT_EQ(paths[23], "Materials/128_cloth_rightLeg");
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
}

TEST(ModelMaterialTableTest, RegistryRegistersEveryPathOnceAndSharesThem) {
    // The library is shared by the whole process, so the count below is right only when it starts
    // empty.
    MaterialLibrary::Clear();
    EXPECT_EQ(ModelMaterialRegistry::RegisterAll(), 4 * 24 + 4);
    const auto shared = MaterialLibrary::Load("Materials/64_change_cloth");
    ASSERT_TRUE(shared);
    // The return value counts new entries, so a second call gives 0 and leaves the loaded material
    // the same object.
    EXPECT_EQ(ModelMaterialRegistry::RegisterAll(), 0);
    EXPECT_EQ(MaterialLibrary::Load("Materials/64_change_cloth"), shared);
    for (const std::string& path : ModelMaterialRegistry::AllPaths()) {
        const auto material = MaterialLibrary::Load(path);
        ASSERT_TRUE(material) << path;
        EXPECT_LT(material->GetFloat("_Width1"), 0.0f) << path;
        EXPECT_LT(material->GetFloat("_Width2"), 0.0f) << path;
        // Only the painted base layer shows erased texels over a checkerboard.
        const bool editableBase = path.rfind("Materials/64_", 0) == 0 || path.rfind("Materials/128_", 0) == 0;
        // The prefix test above also accepts 64_select_head and the like, so the display families
        // have to be taken out by name. That leaves 128_body as a checker material, while
        // 128_cloth_body drops out as overlay.
        const bool display =
            path.find("select_") != std::string::npos || path.find("detail_") != std::string::npos ||
            path.find("plane_") != std::string::npos || path.find("change") != std::string::npos;
        const bool checker = editableBase && !display && path.find("cloth") == std::string::npos;
        EXPECT_EQ(material->GetFloat(Material::kCheckerProperty) > 0.5f, checker) << path;
    }
    EXPECT_GT(MaterialLibrary::Load("Materials/128_body")->GetFloat(Material::kCheckerProperty), 0.5f);
    EXPECT_LT(MaterialLibrary::Load("Materials/128_cloth_body")->GetFloat(Material::kCheckerProperty), 0.5f);
    MaterialLibrary::Clear();
}

// Shows two skins at once, one on each model. The materials must be separate objects, or setting
// the skin here would also repaint the editable model.
TEST_F(DisplayModelsTest, SelectModelUsesItsOwnFamilyAndLeavesTheEditableModelAlone) {
    auto edited = BindSkin(128);
    auto* select = BuildDisplayModel<SelectModuleLogic>("SelectSteveModule");
    auto shown = Skin(128);
    select->setTextureSkin(shown);
    for (int i = 0; i < 12; ++i) {
        const auto& material = select->partRenderer(i)->sharedMaterial();
        ASSERT_TRUE(material);
        // Boxes 0 to 5 are the base and 6 to 11 the overlay in the same part order, so box 8 is
        // the overlay of part 2.
        const ModelPart part = SkinModelView::kMeshParts[static_cast<std::size_t>(i % 6)];
        EXPECT_EQ(material->name(), ModelMaterialPaths::Path(MaterialFamily::Select, true, i >= 6, part));
        EXPECT_EQ(material->mainTexture(), shown);
    }
    EXPECT_EQ(view->GetTexture2D(), edited);
    EXPECT_EQ(view->partRenderer(0)->sharedMaterial()->mainTexture(), edited);
}

// The view runs its first frame with no boxes below it, so its renderer fields are null.
// setTextureSkin has to look for them again, or a model built late would show nothing.
TEST_F(DisplayModelsTest, PartsBuiltAfterTheViewAreFoundWhenASkinIsShown) {
    GameObject* holder = GameObject::Create("SelectAlexModule");
    auto* select = holder->AddComponent<SelectModuleLogic>();
    Frame();
    ASSERT_EQ(select->Renderer08, nullptr);
    const CharacterModelObjects built = CharacterModelBuilder::Build(holder->transform(), false, "Model");
    auto shown = Skin(64);
    select->setTextureSkin(shown);
    EXPECT_EQ(select->Renderer08, built.base[0]);
    EXPECT_EQ(select->Renderer19, built.cloth[5]);
    EXPECT_EQ(select->partRenderer(11)->sharedMaterial()->name(), "Materials/64_select_cloth_rightLeg");
}

// The materials are made for widths 64 and 128. A 100-pixel skin fits neither, so the call must
// leave the earlier skin in place.
TEST_F(DisplayModelsTest, SelectModelKeepsItsSkinForAnotherWidth) {
    auto* select = BuildDisplayModel<SelectModuleLogic>("SelectSteveModule");
    auto shown = Skin(64);
    select->setTextureSkin(shown);
    select->setTextureSkin(std::make_shared<Texture2D>(100, 100));
    EXPECT_EQ(select->partRenderer(0)->sharedMaterial()->mainTexture(), shown);
}

TEST_F(DisplayModelsTest, ConversionModelPutsItsBaseAndOverlayMaterialOfTheSizeOnTheTwelveBoxes) {
    auto edited = BindSkin(64);
    CharacterModelObjects built;
    auto* model = BuildDisplayModel<ChangeSizeModuleLogic>("ChangeSizeModule", &built);
    // Both sizes go through the same model, so the second pass also proves the change from the 64
    // to the 128 materials.
    for (int size : {64, 128}) {
        auto shown = Skin(size, TextureFormat::RGB24);
        model->setTextureSkin(shown);
        ASSERT_NE(model->mTexture2D, nullptr);
        EXPECT_EQ(model->mTexture2D->format(), TextureFormat::RGBA32) << "an RGB skin is shown as its RGBA copy";
        EXPECT_EQ(model->mTexture2D->GetPixel32(1, 1), (Color32{10, 20, 30, 255}));
        for (int i = 0; i < 12; ++i) {
            GameObject* mesh = i < 6 ? built.base[static_cast<std::size_t>(i)] : built.cloth[static_cast<std::size_t>(i - 6)];
            const auto& material = mesh->GetComponent<Renderer>()->sharedMaterial();
            ASSERT_TRUE(material) << i;
            EXPECT_EQ(material->name(), ModelMaterialPaths::ChangePath(size == 128, i >= 6)) << size << " " << i;
            EXPECT_EQ(material->mainTexture(), model->mTexture2D);
        }
    }
    const auto kept = model->mTexture2D;
    model->setTextureSkin(std::make_shared<Texture2D>(96, 96));
    EXPECT_EQ(model->mTexture2D, kept) << "another width changes nothing";
    EXPECT_EQ(view->partRenderer(0)->sharedMaterial()->mainTexture(), edited) << "the editable model is untouched";
}

// The model turns one degree a frame from 180, so 30 frames give 150. A new skin puts it back to
// 180, and ten more frames give 170 instead of 140.
TEST_F(DisplayModelsTest, DetailModelReturnsToItsFrontWhenShownAndSpinsFromThere) {
    auto* detail = BuildDisplayModel<DetailModuleLogic>("DetailSteveModule");
    detail->setDetailTextutreSkin(Skin(64));
    Config::MODULE_ROTATE_SELF = true;
    Frames(30);
    EXPECT_NEAR(detail->rotateAngles.y, 150.0f, 1e-3f);

    detail->setDetailTextutreSkin(Skin(128));
    EXPECT_NEAR(detail->transform()->localEulerAngles().y, 180.0f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(detail->rotateAngles.y, 170.0f, 1e-3f);
    EXPECT_NEAR(detail->transform()->localEulerAngles().y, 170.0f, 1e-2f);

    Config::MODULE_ROTATE_SELF = false;
    Frames(10);
    EXPECT_NEAR(detail->rotateAngles.y, 170.0f, 1e-3f);
}

TEST_F(DisplayModelsTest, DetailTextureOfAnotherFormatIsShownAsACopy) {
    auto* detail = BuildDisplayModel<DetailModuleLogic>("DetailSteveModule");
    auto rgb = Skin(64, TextureFormat::RGB24);
    detail->setDetailTextutreSkin(rgb);
    const auto shown = detail->GetDetailTexture2D();
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, rgb);
    EXPECT_EQ(shown->format(), TextureFormat::RGBA32);
    EXPECT_EQ(shown->GetPixel32(1, 1), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(detail->partRenderer(0)->sharedMaterial()->name(), "Materials/64_detail_head");
}

TEST_F(DisplayModelsTest, WalkAndRunSwingTheLimbsAndStopPutsThemBack) {
    CharacterModelObjects objects;
    auto* detail = BuildDisplayModel<DetailModuleLogic>("DetailSteveModule", &objects);
    ASSERT_TRUE(detail->animator);
    // Box order is not path order: the right arm is box 2 here but path 3 in the load-order test.
    Transform* rightArm = objects.base[2]->transform();
    Transform* rightArmCloth = objects.cloth[2]->transform();
    Transform* leftLeg = objects.base[4]->transform();
    const Quaternion rest = rightArm->localRotation();
    const Vector3 restPosition = rightArm->localPosition();

    Config::MODULE_MOVE_SELF = true;
    // MoveOrRun hands the Config flags on to the animator, so it is called after each change of
    // them.
    detail->MoveOrRun();
    EXPECT_TRUE(detail->animator->GetBool("IsMove"));
    EXPECT_FALSE(detail->animator->GetBool("IsRun"));
    float widest = 0.0f;
    // Sixty frames are enough to see the swing reach its peak. The peak can fall between two
    // frames, so the check on it has a tolerance.
    for (int k = 0; k < 60; ++k) {
        Frame();
        widest = std::max(widest, Rotation::Angle(rest, rightArm->localRotation()));
        // The overlay follows its base and the leg of the other side swings with the arm.
        EXPECT_NEAR(Rotation::Angle(rightArm->localRotation(), rightArmCloth->localRotation()), 0.0f, 0.05f);
        EXPECT_NEAR(Rotation::Angle(rightArm->localRotation(), leftLeg->localRotation()), 0.0f, 0.05f);
    }
    EXPECT_NEAR(widest, 35.0f, 1.5f);

    Config::MODULE_MOVE_SELF = false;
    Config::MODULE_RUN_SELF = true;
    detail->MoveOrRun();
    widest = 0.0f;
    for (int k = 0; k < 40; ++k) {
        Frame();
        widest = std::max(widest, Rotation::Angle(rest, rightArm->localRotation()));
    }
    EXPECT_NEAR(widest, 60.0f, 3.0f);

    // The shoulder stays where it is while the arm swings: the top of the arm does not move.
    const CharacterPartSpec* arm = CharacterModelLayout::FindPart(true, "RightArm");
    // The shoulder is the arm's centre raised by half its height, in the space that the arm's
    // transform maps to its parent. Rotating about the transform's origin alone would carry this
    // point along, so the position must shift to offset it.
    const Vector3 shoulder = CharacterModelLayout::Centre(*arm) +
                             Vector3(0.0f, CharacterModelLayout::Size(*arm, false).y * 0.5f, 0.0f);
    const Vector3 shoulderNow = rightArm->localPosition() + rightArm->localRotation() * shoulder;
    EXPECT_NEAR(glm::distance(shoulderNow, restPosition + rest * shoulder), 0.0f, 1e-4f);

    Config::MODULE_RUN_SELF = false;
    detail->MoveOrRun();
    // One frame after the flags are cleared the limb must be back at rest, with no gradual return.
    Frame();
    EXPECT_NEAR(Rotation::Angle(rest, rightArm->localRotation()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(rightArm->localPosition(), restPosition), 0.0f, 1e-5f);
}

TEST_F(DisplayModelsTest, PixelShowsItsColourOnAllFourCornersButNotItsDefault) {
    auto templateMesh = std::make_shared<Mesh>("cell");
    templateMesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    templateMesh->SetTriangles({0, 2, 1, 0, 3, 2});
    templateMesh->SetAllColors(Color::White());

    std::array<Pixel*, 2> cells{};
    for (Pixel*& cell : cells) {
        GameObject* go = GameObject::Create("Pixel");
        // The filter and renderer go on first because Pixel must have picked both up by the time
        // it is added: no frame runs before the checks below.
        go->AddComponent<MeshFilter>(templateMesh);
        go->AddComponent<MeshRenderer>(std::make_shared<Material>(ShaderKind::VertexColor));
        cell = go->AddComponent<Pixel>();
    }
    ASSERT_TRUE(cells[0]->myMesh);
    ASSERT_TRUE(cells[0]->myRenderer);

    const Color red{1, 0, 0, 1};
    cells[0]->SetColor(red);
    // Comes after SetColor, so the checks below would see blue if recording a default recoloured
    // the mesh.
    cells[0]->SetDefaultColor(Color{0, 0, 1, 1});
    EXPECT_EQ(cells[0]->GetColor(), red);
    EXPECT_EQ(cells[0]->GetDefaultColor(), (Color{0, 0, 1, 1}));
    ASSERT_EQ(cells[0]->myMesh->colors().size(), 4u);
    for (const Color& c : cells[0]->myMesh->colors()) EXPECT_EQ(c, red);
    // Cells from one template colour on their own meshes.
    for (const Color& c : cells[1]->myMesh->colors()) EXPECT_EQ(c, Color::White());
    for (const Color& c : templateMesh->colors()) EXPECT_EQ(c, Color::White());

    cells[1]->SetDefaultColor(red);
    for (const Color& c : cells[1]->myMesh->colors()) EXPECT_EQ(c, Color::White());
    cells[1]->SetVector2Int(12, 52);
    EXPECT_EQ(cells[1]->PixelPosition, glm::ivec2(12, 52));
}

}  // namespace
