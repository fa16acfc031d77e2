/*
 * Tests PlaneDrawLayers, which stands between the controller and the two flat views. Skins and
 * faces are loaded through it, taps reach the painted layer through the fixture's host, and undo
 * and redo are then called on it. The tests also cover how a layer switch brings both views onto
 * one texture, which frames show, and how the layout's root returns to rest.
 */
#include "PlaneDrawFixture.h"
#include "flat/PlaneDrawLayers.h"
#include "platform/runtime/DOTween.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;
using Button = PlaneDrawLayers::FaceButton;

class PlaneDrawLayersTest : public PlaneDrawFixture {
protected:
    void SetUp() override { PlaneDrawFixture::SetUp(); }
    // The layer switch as the controller does it.
    void SwitchLayer() {
        // The flag flips first because the next line reads its new value. The frame at the end
        // lets a view that was just made active start before it is tapped.
        Config::IS_DRAW_SKIN_PLANE = !Config::IS_DRAW_SKIN_PLANE;
        flat.PixelClothParent->SetActive(!Config::IS_DRAW_SKIN_PLANE);
        layers->SynchronizeSkinAndCloth();
        Frame();
    }
};

}  // namespace

TEST(PlaneDrawFacesTest, FaceButtonsNameTheShownPartsFaces) {
    struct Case {
        int part;
        Button button;
        std::optional<SkinParts> face;
    };
    // Parts 1 to 6 name a face for the buttons listed; 0 and 7, just outside that range, must give
    // no face.
    const Case cases[] = {
        {1, Button::Front, SkinParts::FACE},
        {1, Button::Back, SkinParts::HEAD_REAR},
        {1, Button::Left, SkinParts::HEAD_LEFT},
        {1, Button::Right, SkinParts::HEAD_RIGHT},
        {1, Button::Top, SkinParts::HEAD_TOP},
        {1, Button::Bottom, SkinParts::HEAD_BOTTOM},
        {2, Button::Front, SkinParts::BODY_FRONT},
        {3, Button::Back, SkinParts::LEFT_ARM_REAR},
        {4, Button::Left, SkinParts::RIGHT_ARM_LEFT},
        {5, Button::Top, SkinParts::LEFT_LEG_TOP},
        {6, Button::Bottom, SkinParts::RIGHT_LEG_BOTTOM},
        {6, Button::Right, SkinParts::RIGHT_LEG_RIGHT},
        {0, Button::Front, std::nullopt},
        {7, Button::Front, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaneDrawLayers::FaceOf(c.part, c.button), c.face) << c.part;
}

TEST_F(PlaneDrawLayersTest, PaintEventsAndUndoGoToThePaintedLayer) {
    skin = Patterned(64);
    // Loading goes through the layers here, where the fixture's LoadSkin would drive each view by
    // itself.
    layers->loadSkin(skin);
    layers->showFace(SkinParts::BODY_FRONT);
    const auto original = skin->GetPixels32();
    TapCell(2, 2);
    EXPECT_EQ(base->lastStepStack.size(), 1u);
    EXPECT_EQ(layers->getPlaneEditTexture2D(), skin);

    SwitchLayer();
    EXPECT_EQ(layers->paintedView(), cloth);
    TapCell(2, 2);
    EXPECT_EQ(cloth->lastStepStack.size(), 1u);
    const auto both = skin->GetPixels32();
    layers->lastStep();  // the overlay's stroke
    // Both strokes hit cell (2, 2), but each layer has its own texel for it. With the overlay's
    // stroke undone, one texel still differs from the original: the base layer's.
    EXPECT_EQ(ChangedTexels(original, *skin).size(), 1u);
    layers->nextStep();
    EXPECT_TRUE(ChangedTexels(both, *skin).empty());
}

TEST_F(PlaneDrawLayersTest, LayerSwitchJoinsSeparateCopiesOfANonRgbaSkin) {
    // With an RGB24 skin each view ends up with a texture of its own, as the ASSERT_NE below
    // confirms, so the base stroke is at first missing from the overlay's copy.
    auto rgb = std::make_shared<Texture2D>(64, 64, TextureFormat::RGB24);
    layers->loadSkin(rgb);
    layers->showFace(SkinParts::FACE);
    ASSERT_NE(base->getPlaneTexture2D(), cloth->getPlaneTexture2D());
    TapCell(3, 3);
    const glm::ivec2 painted = base->pixels(3, 3)->PixelPosition;
    SwitchLayer();
    // The overlay now edits the base view's copy, with the base stroke in it.
    EXPECT_EQ(cloth->getPlaneTexture2D(), base->getPlaneTexture2D());
    EXPECT_EQ(cloth->getPlaneTexture2D()->GetPixel32(painted.x, painted.y), base->paintColor.ToColor32());
    // A stroke on the overlay before switching back shows that the views still share one texture
    // after an edit from the other side.
    TapCell(1, 1);
    SwitchLayer();
    EXPECT_EQ(base->getPlaneTexture2D(), cloth->getPlaneTexture2D());
    // The zoom range stays as the new skin set it.
    EXPECT_FLOAT_EQ(Config::MIN_PLANE_SCALE, 2.4f);
}

TEST_F(PlaneDrawLayersTest, FramesFollowTheWindowAndTheLayer) {
    struct Case {
        bool windowOpen;
        bool overlay;
        bool dash;
        bool red;
    };
    // The dashed frame depends only on no window being open; the red one also needs the overlay to
    // be painted.
    const Case cases[] = {{false, false, true, false},
                          {false, true, true, true},
                          {true, false, false, false},
                          {true, true, false, false}};
    // The skin and face are loaded once for all cases, so updateFrames must also hide what the
    // case before showed: the third case follows one with both frames on.
    layers->loadSkin(Patterned(128));
    layers->showFace(SkinParts::LEFT_ARM_FRONT);
    for (const Case& c : cases) {
        Config::IS_DRAW_SKIN_PLANE = !c.overlay;
        layers->updateFrames(c.windowOpen);
        // Counting over every shape catches a frame of another shape left on, which the two checks
        // by index would miss.
        int dashes = 0, boxes = 0;
        for (std::size_t k = 0; k < PlaneDrawFrames::kShapeCount; ++k) {
            dashes += flat.DashLines[k]->activeSelf();
            boxes += flat.RedBoxes[k]->activeSelf();
        }
        EXPECT_EQ(dashes, c.dash ? 1 : 0);
        EXPECT_EQ(boxes, c.red ? 1 : 0);
        EXPECT_EQ(flat.DashLines[PlaneDrawFrames::k200_600]->activeSelf(), c.dash);
        EXPECT_EQ(flat.RedBoxes[PlaneDrawFrames::k200_600]->activeSelf(), c.red);
    }
}

TEST_F(PlaneDrawLayersTest, ResetPutsTheRootBackAtRest) {
    Transform* root = flat.root->transform();
    root->SetLocalPosition(Vector3(1.0f, 2.0f, 0.0f));
    // The reset has to win over this tween as well as over the stored target scale and pan. The 40
    // frames after it give a tween still pulling towards 3 time to spoil the final scale.
    DOTween::DOScale(*root, Vector3(3.0f), 0.5f);
    Config::TARGET_SCALE = Vector3(3.0f);
    Config::PLANE_MOVE_VECTOR3 = Vector3(1.0f, 2.0f, 0.0f);
    Frames(5);
    layers->resetPlaneSacleAndPosition();
    Frames(40);
    EXPECT_EQ(root->localPosition(), Vector3(0.0f));
    EXPECT_EQ(root->localScale(), Vector3(1.0f));
    EXPECT_EQ(Config::TARGET_SCALE, Vector3(1.0f));
    EXPECT_EQ(Config::PLANE_MOVE_VECTOR3, Vector3(0.0f));
}
