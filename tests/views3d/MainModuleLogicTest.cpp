/*
 * Checks the 3D skin view apart from most painting: zoom, grid line widths, texture binding, part
 * visibility, the rest pose and material loading. A test sets static Config values or calls the
 * view, then reads the outcome back from transforms, part renderers and Config. Tests that paint
 * or undo call BindSkin first, because the paint engine does not exist until a skin is bound.
 */
#include <gtest/gtest.h>

#include "ViewsSceneFixture.h"
#include "platform/runtime/DOTween.h"
#include "platform/scene/Renderer.h"
#include "views3d/ModelMaterialPaths.h"

namespace {

class MainModuleLogicTest : public ViewsSceneFixture {
protected:
    void SetUp() override {
        ViewsSceneFixture::SetUp();
        // Sets scale 21, local y -4.6 and yaw 180, the start values behind the sums in the tests
        // below.
        view->resetRotateScalePos();
    }

    float Scale() const { return model.root->transform()->localScale().x; }

    // The grid widths on all twelve part renderers; fails the test when they differ.
    std::pair<float, float> GridWidths() const {
        const Renderer* first = view->partRenderer(0);
        // EXPECT is needed here, since ASSERT works only in functions returning void. It also lets
        // the loop name each differing renderer by its index.
        for (int i = 0; i < 12; ++i) {
            const Renderer* r = view->partRenderer(i);
            EXPECT_FLOAT_EQ(r->GetFloat("_Width1"), first->GetFloat("_Width1")) << i;
            EXPECT_FLOAT_EQ(r->GetFloat("_Width2"), first->GetFloat("_Width2")) << i;
        }
        return {first->GetFloat("_Width1"), first->GetFloat("_Width2")};
    }
};

// From scale 21, 33 steps of 3 give 21 + 99 = 120, and the next call must change nothing.
TEST_F(MainModuleLogicTest, ZoomInReachesTheMaximumAfterThirtyThreeStepsThenStops) {
    for (int step = 0; step < 33; ++step) view->toBig();
    EXPECT_FLOAT_EQ(Scale(), 120.0f);
    view->toBig();
    EXPECT_FLOAT_EQ(Scale(), 120.0f);
}

// The check looks at the scale before subtracting: 21 still passes and lands on 18, where the
// second call is refused. The step also raises the model by 0.2.
TEST_F(MainModuleLogicTest, ZoomOutTestsTheLimitBeforeTheStep) {
    const float y = model.root->transform()->position().y;
    view->toSmall();
    EXPECT_FLOAT_EQ(Scale(), 18.0f);
    EXPECT_NEAR(model.root->transform()->position().y, y + 0.2f, 1e-5f);
    view->toSmall();
    EXPECT_FLOAT_EQ(Scale(), 18.0f);
}

TEST_F(MainModuleLogicTest, TenZoomStepsBringTheGridToItsMinimumThenKeepIt) {
    BindSkin(128);
    const float y = model.root->transform()->position().y;
    // The scale goes from 21 to 51 and the model sinks by 10 * 0.2 = 2. The widths start at 0.04
    // and 0.01, so they lose 0.002 and 0.0008 a step on average.
    for (int step = 0; step < 10; ++step) view->toBig();
    EXPECT_NEAR(Config::MeshLineWidth64, 0.02f, 1e-6f);
    EXPECT_NEAR(Config::MeshLineWidth128, 0.002f, 1e-7f);
    EXPECT_NEAR(model.root->transform()->position().y, y - 2.0f, 1e-4f);
    const auto [w1, w2] = GridWidths();
    EXPECT_FLOAT_EQ(w1, Config::MeshLineWidth64);
    EXPECT_FLOAT_EQ(w2, Config::MeshLineWidth128);

    // Copies for an exact comparison: the scale grows on to 66, but the widths must not move even
    // by a rounding error.
    const float w64 = Config::MeshLineWidth64;
    const float w128 = Config::MeshLineWidth128;
    for (int step = 0; step < 5; ++step) view->toBig();
    EXPECT_FLOAT_EQ(Scale(), 21.0f + 15.0f * 3.0f);
    EXPECT_EQ(Config::MeshLineWidth64, w64);
    EXPECT_EQ(Config::MeshLineWidth128, w128);

    // Fifteen steps out lead back to scale 21. The widths must be at their start values again,
    // although they shrank during only ten of the fifteen steps in.
    for (int step = 0; step < 15; ++step) view->toSmall();
    EXPECT_NEAR(Config::MeshLineWidth64, 0.04f, 1e-6f);
    EXPECT_NEAR(Config::MeshLineWidth128, 0.01f, 1e-7f);
}

TEST_F(MainModuleLogicTest, GridWidthsFollowTheSettingAndTheSkinSize) {
    struct Case {
        bool showMesh;
        int size;
        float width1;
        float width2;
    };
    // A width of -0.01 is expected wherever a grid is off. The second grid needs both the setting
    // and a 128 skin.
    const Case cases[] = {
        {false, 64, -0.01f, -0.01f},
        {false, 128, -0.01f, -0.01f},
        {true, 64, 0.04f, -0.01f},
        {true, 128, 0.04f, 0.01f},
    };
    for (const Case& c : cases) {
        Config::IS_SHOW_MESH = c.showMesh;
        // Binding comes after the flag is set, as it is the call that carries the setting to the
        // renderers here.
        BindSkin(c.size);
        const auto [w1, w2] = GridWidths();
        EXPECT_FLOAT_EQ(w1, c.width1) << c.showMesh << " " << c.size;
        EXPECT_FLOAT_EQ(w2, c.width2) << c.showMesh << " " << c.size;
    }
    // The shared materials keep their own values; only the renderers are changed.
    EXPECT_FLOAT_EQ(view->meshRender64_Head()->GetFloat("_Width1"), -0.01f);
}

TEST_F(MainModuleLogicTest, BindingRestoresTheWidthsAndStartsAnEmptyHistory) {
    BindSkin();
    Tap(HeadFrontOnScreen());
    ASSERT_EQ(UndoSteps(), 1u);
    for (int step = 0; step < 4; ++step) view->toBig();
    ASSERT_LT(Config::MeshLineWidth64, 0.04f);

    BindSkin();
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_FLOAT_EQ(Config::MeshLineWidth64, 0.04f);
    EXPECT_FLOAT_EQ(Config::MeshLineWidth128, 0.01f);
}

TEST_F(MainModuleLogicTest, NonRgbaTextureIsPaintedAsACopy) {
    auto rgb = BindSkin(64, TextureFormat::RGB24);
    const std::shared_ptr<Texture2D> bound = view->GetTexture2D();
    ASSERT_TRUE(bound);
    // The view must hold a new RGBA32 texture with equal pixels, so that the tap below changes the
    // copy and leaves the caller's texture alone.
    EXPECT_NE(bound, rgb);
    EXPECT_EQ(bound->format(), TextureFormat::RGBA32);
    EXPECT_EQ(bound->GetPixels32(), rgb->GetPixels32());
    EXPECT_EQ(bound->filterMode(), FilterMode::Point);

    Tap(HeadFrontOnScreen());
    EXPECT_EQ(ChangedTexels(*bound).size(), 1u);
    EXPECT_TRUE(ChangedTexels(*rgb).empty());
}

TEST_F(MainModuleLogicTest, BindingSharesTheTextureWithTheTwelveMaterialsOfItsSize) {
    auto skin = BindSkin(128);
    EXPECT_TRUE(view->pngIs128);
    for (int i = 0; i < 12; ++i) {
        const auto& material = view->partRenderer(i)->sharedMaterial();
        ASSERT_TRUE(material) << i;
        EXPECT_EQ(material->mainTexture(), skin) << i;
        // Renderers 0 to 5 and 6 to 11 run through the same six parts; index 8, for example, is
        // part 2 of the second group.
        const ModelPart part = SkinModelView::kMeshParts[static_cast<std::size_t>(i % 6)];
        EXPECT_EQ(material->name(), ModelMaterialPaths::Path(MaterialFamily::Editable, true, i >= 6, part))
            << i;
    }
    // The 64 materials are left as they were.
    EXPECT_EQ(view->meshRender64_Head()->mainTexture(), nullptr);
    EXPECT_EQ(view->GetTexture2D(), skin);
}

TEST_F(MainModuleLogicTest, TextureOfAnotherWidthIsKeptButNotBound) {
    auto skin = BindSkin(64);
    auto odd = std::make_shared<Texture2D>(32, 32);
    // The 32 texel wide texture is only remembered in mTexture2D. Painting and the materials stay
    // with the 64 skin bound before.
    view->setTextutreSkin(odd);
    EXPECT_EQ(view->mTexture2D, odd);
    EXPECT_EQ(view->GetTexture2D(), skin);
    EXPECT_EQ(view->partRenderer(0)->sharedMaterial()->mainTexture(), skin);
}

TEST_F(MainModuleLogicTest, UndoAndRedoBeforeTheFirstBindDoNothing) {
    // Without an engine these calls have to return quietly, and none of them may create one.
    ASSERT_FALSE(view->skinTools);
    view->lastStep();
    view->nextStep();
    view->onEndLonePressed();
    view->DrawModule(true);
    EXPECT_FALSE(view->skinTools);
}

TEST_F(MainModuleLogicTest, UndoAndRedoForwardToTheEngine) {
    auto skin = BindSkin();
    Tap(HeadFrontOnScreen());
    const auto painted = skin->GetPixels32();
    view->lastStep();
    EXPECT_TRUE(ChangedTexels(*skin).empty());
    view->nextStep();
    EXPECT_EQ(skin->GetPixels32(), painted);
}

TEST_F(MainModuleLogicTest, BaseModeHidesEveryOverlayAndOverlayModeShowsTheFlaggedParts) {
    BindSkin();
    // The flags work as visibility: false hides the part, true shows it. Body is index 1 and left
    // leg index 4 in the arrays below.
    Config::HIDE_STEVE_BODY = false;
    Config::HIDE_STEVE_LEFT_LEG = false;
    Config::HIDE_ALEX_HEAD = false;  // the other model's flags do not count
    view->modulePartShowOrHide();
    const std::array<bool, 6> flags = {true, false, true, true, false, true};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(model.base[i]->activeSelf(), flags[i]) << i;
        EXPECT_FALSE(model.cloth[i]->activeSelf()) << i;
        EXPECT_FALSE(model.boxes[i]->activeSelf()) << i;
    }

    Config::IS_DRAW_SKIN_3D = false;
    view->showOrHideCloth();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(model.base[i]->activeSelf(), flags[i]) << i;
        EXPECT_EQ(model.cloth[i]->activeSelf(), flags[i]) << i;
        EXPECT_EQ(model.boxes[i]->activeSelf(), flags[i]) << i;
    }

    // The overlay mode alone leaves the base meshes as they are.
    Config::HIDE_STEVE_BODY = true;
    view->showOrHideCloth();
    EXPECT_FALSE(model.base[1]->activeSelf());
    EXPECT_TRUE(model.cloth[1]->activeSelf());
}

TEST_F(MainModuleLogicTest, ResetRestoresTheRestPoseAndStopsTweens) {
    BindSkin();
    InputFeed::BeginTouch(0, Vector2(100.0f, 300.0f));
    Frame();
    for (int k = 1; k <= 5; ++k) {
        InputFeed::MoveTouch(
            0, Vector2(100.0f + 30.0f * static_cast<float>(k), 300.0f + 30.0f * static_cast<float>(k)));
        Frame();
    }
    // Proves that the drag left a tween running; otherwise the reset would have nothing to stop.
    ASSERT_TRUE(DOTween::IsTweening(*model.root->transform()));
    for (int step = 0; step < 3; ++step) view->toBig();

    view->resetRotateScalePos();
    // A tween that survived the reset would turn the model away from the rest pose during these
    // frames.
    Frames(30);
    const Transform* root = model.root->transform();
    EXPECT_NEAR(root->localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_NEAR(modelParent->transform()->eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(root->localScale().x, 21.0f);
    EXPECT_EQ(root->localPosition(), Vector3(0.0f, -4.6f, 0.0f));
    EXPECT_EQ(modelParent->transform()->localPosition(), Vector3(0.0f, 0.0f, 29.0f));
    EXPECT_EQ(Config::MODULE_ROTATE_VECTOR3, Vector3(0.0f, 180.0f, 0.0f));
    EXPECT_EQ(Config::TARGET_SCALE, Vector3(1.0f));
    EXPECT_FLOAT_EQ(Config::MeshLineWidth64, 0.04f);
    InputFeed::EndTouch(0, Vector2(250.0f, 450.0f));
    Frame();
}

TEST_F(MainModuleLogicTest, MaterialsAreTheSharedOnesInLoadOrder) {
    const auto paths = ModelMaterialPaths::Paths(MaterialFamily::Editable);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        ASSERT_TRUE(view->materials[i]) << paths[i];
        EXPECT_EQ(view->materials[i], MaterialLibrary::Load(paths[i])) << paths[i];
    }
}

TEST_F(MainModuleLogicTest, MissingHeadMaterialIsLoadedAgainOnBind) {
    // Empties the material slots filled earlier, so the bind has to load the head material before
    // it can assign the texture.
    view->materials = {};
    auto skin = BindSkin();
    ASSERT_TRUE(view->meshRender64_Head());
    EXPECT_EQ(view->GetTexture2D(), skin);
}

}  // namespace
