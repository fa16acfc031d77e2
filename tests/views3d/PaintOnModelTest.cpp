/*
 * Sends simulated touches through the gesture code to the model and checks which skin texels
 * change and how many undo steps result. A tap paints once, a still finger opens a stroke after a
 * delay, and a fast drag rotates the model instead. Config flags choose the tool, its size and the
 * layer, while PlayerPrefs supplies the mosaic range. As both are static state, tests set the
 * values before the touch, and those using PlayerPrefs clear it before and after. Two tests at the
 * plain TEST level check the tool state and the conversion from UV to texel without a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ViewsSceneFixture.h"
#include "engine/SkinLayout.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "views3d/ModelPaintTool.h"

namespace {

class PaintOnModelTest : public ViewsSceneFixture {
protected:
    void SetUp() override {
        ViewsSceneFixture::SetUp();
        view->resetRotateScalePos();
        skin = BindSkin();
    }

    // The rectangles are in texels of a 64 skin; the test with a 128 skin has to scale them by 2.
    const SkinElement& BaseRect(SkinParts part) const { return SkinLayout::PartsTable(true)[part]; }
    const SkinElement& ClothRect(SkinParts part) const { return SkinLayout::PartsClothTable(true)[part]; }

    // The 64 skin bound in SetUp. A test that binds another one must check that texture instead,
    // as taps no longer reach this one.
    std::shared_ptr<Texture2D> skin;
};

TEST_F(PaintOnModelTest, TapOnTheFrontOfTheHeadPaintsOneFaceTexelAsOneUndoStep) {
    Tap(HeadFrontOnScreen());

    const auto changed = ChangedTexels(*skin);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(Inside(BaseRect(SkinParts::FACE), changed[0])) << changed[0].x << "," << changed[0].y;
    EXPECT_EQ(skin->GetPixel32(changed[0].x, changed[0].y), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(UndoSteps(), 1u);
    // A tap gives no vibration; the held touch further down gives exactly one.
    EXPECT_EQ(Vibrations(), 0);

    view->lastStep();
    EXPECT_TRUE(ChangedTexels(*skin).empty());
}

TEST_F(PaintOnModelTest, TapInOverlayModePaintsTheHatRegion) {
    Config::IS_DRAW_SKIN_3D = false;
    view->showOrHideCloth();
    // The argument aims at the overlay's head, and the texel must then lie in the cloth table's
    // face rectangle instead of the base one.
    Tap(HeadFrontOnScreen(true));

    const auto changed = ChangedTexels(*skin);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(Inside(ClothRect(SkinParts::FACE), changed[0])) << changed[0].x << "," << changed[0].y;
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(PaintOnModelTest, TapOnA128PixelSkinPaintsOneTexelOfEachLayer) {
    for (bool overlay : {false, true}) {
        // A fresh skin in each round starts an empty undo history, so one step is expected both
        // times and the first round's texel is not counted again.
        auto large = BindSkin(128);
        Config::IS_DRAW_SKIN_3D = !overlay;
        view->showOrHideCloth();
        Tap(HeadFrontOnScreen(overlay));
        const auto changed = ChangedTexels(*large);
        ASSERT_EQ(changed.size(), 1u) << overlay;
        const SkinElement rect = (overlay ? ClothRect(SkinParts::FACE) : BaseRect(SkinParts::FACE)).Scaled(2);
        EXPECT_TRUE(Inside(rect, changed[0])) << overlay << " " << changed[0].x << "," << changed[0].y;
        EXPECT_EQ(UndoSteps(), 1u);
    }
}

TEST_F(PaintOnModelTest, HeldTouchPaintsFromAFifthOfASecondAndLiftsIntoOneStep) {
    const Vector2 start = HeadFrontOnScreen();
    InputFeed::BeginTouch(0, start);
    Frame();
    // 0.2 s of frame time in 1/60 s frames fills the long-press accumulator (frame time x 1.5).
    Frames(11);
    EXPECT_TRUE(ChangedTexels(*skin).empty());
    // Twelve frames have run so far, the first touch frame included, with nothing painted.
    // Checking again at fifteen avoids depending on the exact frame in which the sum of 1/60 s
    // steps crosses the limit.
    Frames(3);
    const std::size_t afterStill = ChangedTexels(*skin).size();
    EXPECT_EQ(afterStill, 1u);
    EXPECT_EQ(Vibrations(), 1);

    // The stroke follows a finger that moves less than 6.5 px a frame, across several texels.
    for (int step = 1; step <= 12; ++step) {
        // Positions are worked out from the start point, so the finger moves 5 px a frame, under
        // the 6.5 px limit, and ends 60 px to the right.
        InputFeed::MoveTouch(0, start + Vector2(5.0f * static_cast<float>(step), 0.0f));
        Frame();
    }
    EXPECT_GT(ChangedTexels(*skin).size(), afterStill);
    EXPECT_EQ(UndoSteps(), 0u) << "the stroke stays open while the finger is down";
    EXPECT_EQ(Vibrations(), 1);

    // Lifting closes the stroke. All its texels form one undo step, so a single lastStep must
    // clear them together.
    InputFeed::EndTouch(0, start + Vector2(60.0f, 0.0f));
    Frame();
    EXPECT_EQ(UndoSteps(), 1u);
    view->lastStep();
    EXPECT_TRUE(ChangedTexels(*skin).empty());
}

TEST_F(PaintOnModelTest, FastDragRotatesAndPaintsNothing) {
    const Vector2 start = HeadFrontOnScreen();
    InputFeed::BeginTouch(0, start);
    Frame();
    for (int step = 1; step <= 10; ++step) {
        // At 20 px a frame the finger is well above the 6.5 px limit, which makes the touch a
        // rotation.
        InputFeed::MoveTouch(0, start + Vector2(20.0f * static_cast<float>(step), 0.0f));
        Frame();
    }
    // The finger rests afterwards: a rotating touch never turns into a stroke.
    Frames(30);
    InputFeed::EndTouch(0, start + Vector2(200.0f, 0.0f));
    Frame();
    // Gives the rotation time to settle after the lift, because the transform is compared with its
    // target angle below.
    Frames(30);

    EXPECT_TRUE(ChangedTexels(*skin).empty());
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_LT(Config::MODULE_ROTATE_VECTOR3.y, 180.0f - 10.0f) << "a drag to the right turns the yaw down";
    // The stored yaw is not wrapped, while Euler angles are read back from 0 to 360. Repeat makes
    // them comparable: -20 becomes 340.
    EXPECT_NEAR(model.root->transform()->localEulerAngles().y,
                Mathf::Repeat(Config::MODULE_ROTATE_VECTOR3.y, 360.0f), 0.01f);
}

TEST_F(PaintOnModelTest, TouchesUnderAnotherWindowPaintNothing) {
    host->top = std::string(Config::SETTING);
    Tap(HeadFrontOnScreen());
    EXPECT_TRUE(ChangedTexels(*skin).empty());
    EXPECT_EQ(gesture->TouchLock, true);
}

TEST_F(PaintOnModelTest, TouchesOverTheUiLayerPaintNothing) {
    host->overUiLayer = true;
    Tap(HeadFrontOnScreen());
    // The tap above and this hold of 20 frames, long enough to open a stroke elsewhere, must both
    // be blocked.
    InputFeed::BeginTouch(0, HeadFrontOnScreen());
    Frames(20);
    InputFeed::EndTouch(0, HeadFrontOnScreen());
    Frame();
    EXPECT_TRUE(ChangedTexels(*skin).empty());

    host->overUiLayer = false;
    // The same tap paints once the flag is cleared, so the flag was the cause and the blocked
    // touches left no lock behind.
    Tap(HeadFrontOnScreen());
    EXPECT_EQ(ChangedTexels(*skin).size(), 1u);
}

TEST_F(PaintOnModelTest, TouchShorterThanTheHoldButLongerThanATapPaintsNothing) {
    InputFeed::BeginTouch(0, HeadFrontOnScreen());
    Frame();
    Frames(9);  // 0.15 s of real time passed, 0.2 s of frame time not yet
    InputFeed::EndTouch(0, HeadFrontOnScreen());
    Frame();
    EXPECT_TRUE(ChangedTexels(*skin).empty());
    EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(PaintOnModelTest, TapOffTheModelChangesNothing) {
    // This point misses the model. A miss must not leave an empty undo step either.
    Tap(Vector2(20.0f, 1200.0f));
    EXPECT_TRUE(ChangedTexels(*skin).empty());
    EXPECT_EQ(UndoSteps(), 0u);
}

// One row of the tool table. The pointers refer to static Config fields, so a single test body can
// switch on any tool and set its size. The size is a number of texels, not a side length: 9 paints
// nine texels, not 81.
struct BrushCase {
    const char* name;
    bool* flag;
    int* size;
    int sizeValue;
    std::size_t texels;
    bool erases;
};

class BrushSizeTest : public PaintOnModelTest, public ::testing::WithParamInterface<BrushCase> {};

TEST_P(BrushSizeTest, SizeSetsTheBlockAndTheEraserWritesClear) {
    const BrushCase& c = GetParam();
    // Must come before the row's flag is set: in the brush rows that flag is MODULE_DRAW itself,
    // and the reverse order would switch the brush off again.
    Config::MODULE_DRAW = false;
    *c.flag = true;
    *c.size = c.sizeValue;
    Tap(HeadFrontOnScreen());

    const auto changed = ChangedTexels(*skin);
    EXPECT_EQ(changed.size(), c.texels);
    for (glm::ivec2 p : changed) {
        EXPECT_TRUE(Inside(BaseRect(SkinParts::FACE), p));
        const Color32 written = skin->GetPixel32(p.x, p.y);
        if (c.erases) {
            EXPECT_EQ(written, (Color32{0, 0, 0, 0}));
        } else {
            // Only alpha is compared, since a mosaic row may write a variant of the brush colour.
            EXPECT_EQ(written.a, 255);
        }
    }
    EXPECT_EQ(UndoSteps(), 1u);
}

// The last argument builds the test names from the name field, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tools, BrushSizeTest,
    ::testing::Values(
        BrushCase{"brush1", &Config::MODULE_DRAW, &Config::PAINT_SIZE, 1, 1, false},
        BrushCase{"brush4", &Config::MODULE_DRAW, &Config::PAINT_SIZE, 4, 4, false},
        BrushCase{"brush9", &Config::MODULE_DRAW, &Config::PAINT_SIZE, 9, 9, false},
        BrushCase{"mosaic4", &Config::MODULE_MOSAIC_DRAW, &Config::PAINT_MOSAIC_SIZE, 4, 4, false},
        BrushCase{"mosaic9", &Config::MODULE_MOSAIC_DRAW, &Config::PAINT_MOSAIC_SIZE, 9, 9, false},
        BrushCase{"eraser1", &Config::MODULE_CLEAR_COLOR, &Config::CLEAR_SIZE, 1, 1, true},
        BrushCase{"eraser4", &Config::MODULE_CLEAR_COLOR, &Config::CLEAR_SIZE, 4, 4, true},
        BrushCase{"eraser9", &Config::MODULE_CLEAR_COLOR, &Config::CLEAR_SIZE, 9, 9, true}),
    [](const ::testing::TestParamInfo<BrushCase>& info) { return std::string(info.param.name); });

TEST_F(PaintOnModelTest, FillPaintsTheWholeFace) {
    Config::MODULE_DRAW = false;
    Config::MODULE_FILL_COLOR = true;
    Tap(HeadFrontOnScreen());
    const SkinElement& face = BaseRect(SkinParts::FACE);
    // Every texel of the rectangle has to differ from before, so the expected count is its full
    // area, still undone as one step.
    EXPECT_EQ(ChangedTexels(*skin).size(), static_cast<std::size_t>(face.GetWidth() * face.GetHeigth()));
    EXPECT_EQ(UndoSteps(), 1u);
}

// The engine is made once, when the skin is bound; mirror drawing, the mosaic tool of either model
// screen and the stored mosaic range are read at every tap.
TEST_F(PaintOnModelTest, EveryTapPaintsWithTheMirrorAndMosaicSettingsOfThatMoment) {
    PlayerPrefs::Open((std::filesystem::path(QUILLMAR_TEST_TMP) / "paint_settings").string());
    // Removes values that an earlier run may have left in the store on disk.
    PlayerPrefs::DeleteAll();
    struct Case {
        const char* what;
        bool mirror;
        bool partScreenMosaic;
        float storedRange;  // < 0: none stored, the default 20 applies
        std::size_t texels;
        bool opaque;  // a mosaic variant is opaque, the half-transparent brush colour is not
        int minRed;   // the red of a variant of pure red is at least 255 * (100 - range) / 100
    };
    // The default range 20 gives a lowest red of 255 * 80 / 100 = 204, and range 0 gives 255. The
    // mosaic rows accept one less, for rounding. Mirroring doubles the texel count from 1 to 2.
    const Case cases[] = {
        {"plain", false, false, -1.0f, 1, false, 255},
        {"mirror on", true, false, -1.0f, 2, false, 255},
        {"mirror off again", false, false, -1.0f, 1, false, 255},
        {"the body-part screen's mosaic tool, the default range", false, true, -1.0f, 1, true, 203},
        {"mosaic with a stored range of 0", false, true, 0.0f, 1, true, 254},
        {"mirrored mosaic", true, true, 0.0f, 2, true, 254},
        {"plain after the mosaic", false, false, 0.0f, 1, false, 255},
    };
    // Half alpha tells the tools apart: the plain brush cannot write 255, while a mosaic variant
    // does.
    view->setPaintColor({1.0f, 0.0f, 0.0f, 0.5f});
    for (const Case& c : cases) {
        Config::IS_MIRROR_DRAW = c.mirror;
        Config::MODULE_PART_MOSAIC_DRAW = c.partScreenMosaic;
        if (c.storedRange < 0) {
            PlayerPrefs::DeleteKey(Config::MOSAIC_COLOR_RANGE);
        } else {
            PlayerPrefs::SetFloat(Config::MOSAIC_COLOR_RANGE, c.storedRange);
        }
        Tap(HeadFrontOnScreen());
        const auto changed = ChangedTexels(*skin);
        EXPECT_EQ(changed.size(), c.texels) << c.what;
        for (glm::ivec2 p : changed) {
            const Color32 written = skin->GetPixel32(p.x, p.y);
            EXPECT_EQ(written.a == 255, c.opaque) << c.what;
            EXPECT_GE(written.r, c.minRed) << c.what;
            EXPECT_EQ(written.g, 0) << c.what;
        }
        // Undoing the tap returns the skin to its start, so the next row counts only its own
        // texels. A failure here stops the test, as later counts would mean nothing.
        view->lastStep();
        ASSERT_TRUE(ChangedTexels(*skin).empty()) << c.what;
    }
    PlayerPrefs::DeleteAll();
}

TEST(ModelToolStateTest, BothScreensHandTheEngineTheMirrorEitherMosaicToolAndTheStoredRange) {
    // There is no fixture here, so the test resets Config itself, and again at the end for the
    // tests after it.
    Config::ResetForTests();
    PlayerPrefs::Open((std::filesystem::path(QUILLMAR_TEST_TMP) / "tool_state").string());
    PlayerPrefs::DeleteAll();
    struct Case {
        bool mirror, moduleMosaic, partMosaic;
        float storedRange;  // < 0: none stored
        SkinToolsOptions expected;
    };
    // The expected mosaic value is true when either screen's flag is set. A stored 0 counts as a
    // real range; only a missing key gives 20.
    const Case cases[] = {
        {false, false, false, -1.0f, {.mirror = false, .mosaic = false, .mosaicRange = 20.0f}},
        {true, false, false, 5.0f, {.mirror = true, .mosaic = false, .mosaicRange = 5.0f}},
        {false, true, false, 35.0f, {.mirror = false, .mosaic = true, .mosaicRange = 35.0f}},
        {false, false, true, -1.0f, {.mirror = false, .mosaic = true, .mosaicRange = 20.0f}},
        {true, true, true, 0.0f, {.mirror = true, .mosaic = true, .mosaicRange = 0.0f}},
    };
    for (const Case& c : cases) {
        Config::IS_MIRROR_DRAW = c.mirror;
        Config::MODULE_MOSAIC_DRAW = c.moduleMosaic;
        Config::MODULE_PART_MOSAIC_DRAW = c.partMosaic;
        if (c.storedRange < 0) {
            PlayerPrefs::DeleteKey(Config::MOSAIC_COLOR_RANGE);
        } else {
            PlayerPrefs::SetFloat(Config::MOSAIC_COLOR_RANGE, c.storedRange);
        }
        // Both states are built after the settings are written, so they take in this row's values.
        // Their engine options must agree although the screens have separate mosaic flags.
        for (const ModelToolState& state : {ModelToolState::Module(), ModelToolState::ModulePart()}) {
            EXPECT_EQ(state.engine.mirror, c.expected.mirror);
            EXPECT_EQ(state.engine.mosaic, c.expected.mosaic);
            EXPECT_EQ(state.engine.mosaicRange, c.expected.mosaicRange);
        }
        // Each screen's own mosaic tool still picks its own brush.
        EXPECT_EQ(ModelToolState::Module().mosaicDraw, c.moduleMosaic);
        EXPECT_EQ(ModelToolState::ModulePart().mosaicDraw, c.partMosaic);
    }
    PlayerPrefs::DeleteAll();
    Config::ResetForTests();
}

// Keeps the received colours in order, so a test can check the number of calls as well as the
// value.
class RecordingQuickColors : public QuickColorTarget {
public:
    void setQuickColor(const Color& color) override { colors.push_back(color); }
    std::vector<Color> colors;
};

TEST_F(PaintOnModelTest, PickerTakesATransparentTexelIntoTheQuickColourAndAddsNoStep) {
    RecordingQuickColors quick;
    // The host gets a plain pointer to a local object, which is valid only until this test body
    // ends.
    host->quickColors = &quick;
    // Make the texel under the finger transparent first.
    Config::MODULE_DRAW = false;
    Config::MODULE_CLEAR_COLOR = true;
    Tap(HeadFrontOnScreen());
    // The erasing tap is the one step in the history. The count must still be 1 after the pick,
    // which shows that picking records nothing.
    ASSERT_EQ(UndoSteps(), 1u);

    Config::MODULE_CLEAR_COLOR = false;
    Config::MODULE_GET_COLOR = true;
    Tap(HeadFrontOnScreen());
    EXPECT_EQ(view->paintColor, (Color{0, 0, 0, 0}));
    ASSERT_EQ(quick.colors.size(), 1u);
    EXPECT_EQ(quick.colors[0], (Color{0, 0, 0, 0}));
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(PaintOnModelTest, PickerWithoutTheEditorWindowStillTakesTheColour) {
    Config::MODULE_DRAW = false;
    // No quick colour target is set here, so the pick can only reach the view's own paint colour.
    Config::MODULE_GET_COLOR = true;
    Tap(HeadFrontOnScreen());
    EXPECT_EQ(view->paintColor, Color::FromColor32(kSkinColor));
}

TEST_F(PaintOnModelTest, HiddenHeadLetsTheTapThrough) {
    // False hides the head. The tap then finds nothing to paint, neither on the hidden mesh nor
    // behind it.
    Config::HIDE_STEVE_HEAD = false;
    view->modulePartShowOrHide();
    Tap(HeadFrontOnScreen());
    EXPECT_TRUE(ChangedTexels(*skin).empty());
}

TEST(ModelPaintToolTest, HitPointStaysInsideTheTexture) {
    struct Case {
        Vector2 uv;
        int size;
        glm::ivec2 texel;
    };
    // UV is multiplied by the size, cut to a whole texel and kept within 0 to size - 1. So 0.1875
    // * 64 is 12 and 0.999 * 64 = 63.9 gives 63, while 1.0 would give 64 and is held at 63. Values
    // outside 0 to 1 end at the nearest edge.
    const Case cases[] = {
        {{0.0f, 0.0f}, 64, {0, 0}},    {{1.0f, 1.0f}, 64, {63, 63}},       {{1.0f, 0.5f}, 128, {127, 64}},
        {{0.999f, 0.0f}, 64, {63, 0}}, {{0.1875f, 0.8125f}, 64, {12, 52}}, {{-0.1f, 1.5f}, 64, {0, 63}},
    };
    for (const Case& c : cases) {
        const Vector2 p = ModelPaintTool::HitPoint(c.uv, c.size, c.size);
        EXPECT_EQ(static_cast<int>(p.x), c.texel.x) << c.uv.x;
        EXPECT_EQ(static_cast<int>(p.y), c.texel.y) << c.uv.y;
    }
}

}  // namespace
