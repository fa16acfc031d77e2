/*
 * Feeds touches frame by frame to the gesture recogniser and checks what they do to the body-part
 * model: a held, slow touch paints, a quick drag turns the part, two fingers zoom it, and a tap
 * uses the chosen tool. The tests open the editor on a skin of one colour, so a texel that differs
 * from that colour was changed by the touches. The recogniser works on the view named by the
 * controller, which must be set before a touch; Tap does so itself, while tests that feed raw
 * touches call PointRecogniserAtCurrentView first.
 */
#include <algorithm>

#include "PartEditorFixture.h"
#include "platform/ui/UIGraph.h"

namespace {
// Touches on the body-part model through the scene's real gesture recogniser.
class PartEditorGestureTest : public PartEditorFixture {};

TEST_F(PartEditorGestureTest, AHeldStrokeOverThePartIsOneUndoStep) {
    // Chosen before the editor opens, so the body is the part on show; FrontOnScreen only computes
    // a point for the tag it gets and doesn't switch the part.
    Config::CURRENT_SHOW_PLANE_PART = 2;
    OpenPartEditor();
    PointRecogniserAtCurrentView();
    const Vector2 start = FrontOnScreen("Body");
    InputFeed::BeginTouch(0, start);
    Frame();
    Frames(15);  // held long enough to paint
    // Slowly along the front, a few pixels a frame: painting, not turning.
    for (int k = 1; k <= 10; ++k) {
        // Three pixels a frame, 30 in total, against the 25 a frame of the quick drag in the next
        // test.
        InputFeed::MoveTouch(0, start + Vector2(3.0f * static_cast<float>(k), 0.0f));
        Frame();
    }
    EXPECT_EQ(UndoSteps(), 0u) << "the stroke stays open while the finger is down";
    InputFeed::EndTouch(0, start + Vector2(30.0f, 0.0f));
    Frame();

    const auto changed = ChangedTexels(*skin);
    EXPECT_GT(changed.size(), 1u);
    for (const auto& p : changed)
        EXPECT_TRUE(Inside(SkinLayout::PartsTable(true)[SkinParts::BODY_FRONT], p)) << p.x << ", " << p.y;
    EXPECT_EQ(UndoSteps(), 1u);
    Click("btnBack");
    EXPECT_TRUE(ChangedTexels(*skin).empty()) << "one undo takes the whole stroke back";
}

TEST_F(PartEditorGestureTest, AQuickDragTurnsThePartAndPaintsNothing) {
    OpenPartEditor();
    PointRecogniserAtCurrentView();
    const float yaw = Config::MODULE_PART_ROTATE_VECTOR3.y;
    const Vector2 start = FrontOnScreen("Head");
    InputFeed::BeginTouch(0, start);
    Frame();
    // The drag starts one frame after the press with no hold, and covers 125 pixels in five
    // frames.
    for (int k = 1; k <= 5; ++k) {
        InputFeed::MoveTouch(0, start + Vector2(25.0f * static_cast<float>(k), 0.0f));
        Frame();
    }
    InputFeed::EndTouch(0, start + Vector2(125.0f, 0.0f));
    // The model follows the stored rotation over some frames, so it gets 20 to come within half a
    // degree of it.
    Frames(20);
    EXPECT_NE(Config::MODULE_PART_ROTATE_VECTOR3.y, yaw);
    EXPECT_NEAR(model().root->transform()->localEulerAngles().y, Config::MODULE_PART_ROTATE_VECTOR3.y, 0.5f);
    EXPECT_TRUE(ChangedTexels(*skin).empty());
    EXPECT_FALSE(pair.alex.root->activeSelf()) << "the hidden model is not involved";
}

TEST_F(PartEditorGestureTest, TheFirstPinchStartsAtFortyAndZoomStaysWithinThePartLimits) {
    OpenPartEditor();
    Transform* rootT = model().root->transform();
    float smallest = rootT->localScale().x;
    float largest = smallest;
    // Scale is sampled after each frame and not just at rest, so an overshoot in the middle of a
    // zoom is caught too. Smallest and largest start from the scale before the first pinch.
    const auto frame = [&] {
        Frame();
        smallest = std::min(smallest, rootT->localScale().x);
        largest = std::max(largest, rootT->localScale().x);
    };
    // The fingers stay level and symmetric about x = 360. For pinch(100, 120) they start at 310
    // and 410, and the first of ten steps has d = 102, which puts them at 309 and 411. The 40
    // frames at the end let the zoom settle.
    const auto pinch = [&](float from, float to) {
        InputFeed::BeginTouch(0, Vector2(360.0f - from / 2.0f, 400.0f));
        InputFeed::BeginTouch(1, Vector2(360.0f + from / 2.0f, 400.0f));
        frame();
        for (int k = 1; k <= 10; ++k) {
            const float d = from + (to - from) * static_cast<float>(k) / 10.0f;
            InputFeed::MoveTouch(0, Vector2(360.0f - d / 2.0f, 400.0f));
            InputFeed::MoveTouch(1, Vector2(360.0f + d / 2.0f, 400.0f));
            frame();
        }
        InputFeed::EndTouch(0, Vector2(360.0f - to / 2.0f, 400.0f));
        InputFeed::EndTouch(1, Vector2(360.0f + to / 2.0f, 400.0f));
        for (int k = 0; k < 40; ++k) frame();
    };
    pinch(100.0f, 120.0f);
    EXPECT_FLOAT_EQ(smallest, 40.0f) << "the reset target of 1 is clamped up: the part does not jump";
    EXPECT_LT(largest, 42.0f);

    // Repeated well past what the range of 40 to 120 needs, so the scale is pushed against its
    // upper limit and has to stop there; the closing pinches do the same at the lower one.
    for (int k = 0; k < 6; ++k) pinch(20.0f, 700.0f);
    EXPECT_FLOAT_EQ(Config::TARGET_SCALE.x, 120.0f);
    EXPECT_FLOAT_EQ(rootT->localScale().x, 120.0f);
    EXPECT_FLOAT_EQ(largest, 120.0f);
    for (int k = 0; k < 6; ++k) pinch(700.0f, 20.0f);
    EXPECT_FLOAT_EQ(rootT->localScale().x, 40.0f);
    EXPECT_FLOAT_EQ(smallest, 40.0f);
}

TEST_F(PartEditorGestureTest, TheFillToolFillsTheTouchedFaceOfTheShownPartOnly) {
    Config::CURRENT_SHOW_PLANE_PART = 3;
    OpenPartEditor();
    Click("btnFillColor");
    Frame();
    Tap(FrontOnScreen("LeftArm"));
    const SkinElement& face = SkinLayout::PartsTable(true)[SkinParts::LEFT_ARM_FRONT];
    const auto changed = ChangedTexels(*skin);
    // ChangedTexels lists a texel once, so this count together with the check that each lies
    // inside the face means the whole face was filled and nothing beside it.
    EXPECT_EQ(changed.size(), static_cast<std::size_t>(face.GetWidth() * face.GetHeigth()));
    for (const auto& p : changed) EXPECT_TRUE(Inside(face, p)) << p.x << ", " << p.y;
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(PartEditorGestureTest, TheEraserOnTheOverlayClearsOverlayTexelsOnly) {
    Config::CURRENT_SHOW_PLANE_PART = 1;
    // False selects the overlay layer, set before opening so that the editor has to pick it up.
    Config::IS_DRAW_SKIN_3D_PART = false;
    OpenPartEditor();
    EXPECT_TRUE(Button("btnSkinOrCloth")->selected()) << "the switch shows the layer kept from before";
    Click("btnClearColor");
    // True aims at the front of the overlay box, which has its own size and therefore its own
    // depth.
    Tap(FrontOnScreen("Head", true));
    const auto changed = ChangedTexels(*skin);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(Inside(SkinLayout::PartsClothTable(true)[SkinParts::FACE], changed[0]));
    EXPECT_EQ(skin->GetPixel32(changed[0].x, changed[0].y), (Color32{0, 0, 0, 0}));
}

// A dialog on top (the settings) leaves the part drawn behind its backdrop, but the touches go to
// the dialog only.
TEST_F(PartEditorGestureTest, TouchesDoNothingWhileAnotherWindowIsOnTop) {
    OpenPartEditor();
    // Taken while the editor is on top, so the tap is one that would hit the head if the dialog
    // weren't there.
    const Vector2 head = FrontOnScreen("Head");
    control->openWindowByName(Config::SETTING);
    Frame();
    ASSERT_EQ(TopName(), Config::SETTING);
    EXPECT_TRUE(pair.steve.root->activeSelf()) << "the part model stays drawn under a dialog";
    Tap(head);
    EXPECT_TRUE(ChangedTexels(*skin).empty());
}

}  // namespace
