/*
 * Drives SkinTools through painting, undo and redo, and compares the texture byte by byte with
 * copies taken on the way. Painting calls write to the texture at once and gather in a pending
 * operation; saveOperationToStack closes that as one step, and lastStep and nextStep move the step
 * between the undo and redo stacks while writing its colours. The tools paint on the very texture
 * the test holds, so a snapshot has to be a copyOf and not a second pointer. Fixed cases pin down
 * single rules, while randomStroke feeds long mixed sequences to the last two tests.
 */
#include <random>

#include "EngineFixture.h"
#include "engine/SkinMirror.h"
#include "engine/SkinTools.h"

class History : public EngineFixture {};

// The eight hits lie one pixel apart and each paints a 3x3 block, so neighbouring hits overlap.
// Undo must bring back the colour from before the whole stroke, not the black that an earlier hit
// had already left.
TEST_F(History, UndoRestoresAStrokeWithItsMirrorsAndRedoRestoresTheStroke) {
    auto skin = patterned(64, 64);
    const auto before = copyOf(*skin);
    SkinTools tools(skin, kSteve);
    for (float x = 40.5f; x < 48.0f; x += 1.0f)
        tools.SetColorPixels("LeftArm", {x, 40.5f}, Color::Black(), true, kMirror);
    tools.saveOperationToStack();
    const auto painted = copyOf(*skin);
    // Without this floor the undo comparison below would also pass if the brush had painted
    // nothing.
    ASSERT_GT(changed(*before, *painted).size(), 20u);

    tools.lastStep();
    EXPECT_EQ(bytes(*skin), bytes(*before));
    tools.nextStep();
    EXPECT_EQ(bytes(*skin), bytes(*painted));
}

TEST_F(History, AMosaicPixelPaintedSeveralTimesUndoesToItsOldColourAndRedoesToItsLastColour) {
    const SkinToolsOptions mosaic{.mosaic = true, .mosaicRange = 50.0f};
    auto skin = patterned(64, 64);
    const Color old = skin->GetPixel(24, 38);
    SkinTools tools(skin, kSteve);
    tools.SetColor("Body", {24.5f, 38.5f}, Color{0.5f, 0.2f, 0.9f, 1.0f}, false, mosaic);
    const Color first = skin->GetPixel(24, 38);
    Color last = first;
    // Two random variants can turn out equal, so the brush gets up to 20 more hits until the pixel
    // differs from the first result. Only then can the test tell the last colour from the first.
    for (int i = 0; i < 20 && last == first; ++i) {
        tools.SetColor("Body", {24.5f, 38.5f}, Color{0.5f, 0.2f, 0.9f, 1.0f}, false, mosaic);
        last = skin->GetPixel(24, 38);
    }
    ASSERT_NE(last, first) << "the mosaic brush should vary the colour";
    tools.saveOperationToStack();
    // However many hits the loop needed, they share one save and therefore form one step.
    ASSERT_EQ(tools.history().undoCount(), 1u);

    tools.lastStep();
    EXPECT_EQ(skin->GetPixel(24, 38), old);
    // Redo writes what the stroke left on screen, drawing no new random variant.
    for (int i = 0; i < 3; ++i) {
        // Three round trips show that a step keeps both its old and its last colour while it moves
        // between the stacks.
        tools.nextStep();
        EXPECT_EQ(skin->GetPixel(24, 38), last);
        tools.lastStep();
    }
}

TEST_F(History, StepsUndoAndRedoInStackOrderAndEmptyStacksChangeNothing) {
    auto skin = patterned(64, 64);
    const auto start = copyOf(*skin);
    SkinTools tools(skin, kSteve);

    // Both calls run before any stroke exists, so they must leave the texture alone.
    tools.lastStep();
    tools.nextStep();
    EXPECT_EQ(bytes(*skin), bytes(*start));

    tools.FillColor("Head", {12, 52}, exact(255, 0, 0, 255), kPlain);
    tools.saveOperationToStack();
    const auto afterFirst = copyOf(*skin);
    // This block lies inside the face filled just before, so its old colour is the red of the
    // fill. Undoing in the wrong order would leave red pixels behind instead of the starting
    // pattern.
    tools.SetColorPixels("Head", {12.5f, 52.5f}, exact(0, 255, 0, 255), true, kPlain);
    tools.saveOperationToStack();
    const auto afterSecond = copyOf(*skin);
    tools.saveOperationToStack();  // nothing pending: no step
    EXPECT_EQ(tools.history().undoCount(), 2u);

    tools.lastStep();
    tools.lastStep();
    EXPECT_EQ(bytes(*skin), bytes(*start));
    tools.lastStep();  // empty undo stack
    EXPECT_EQ(bytes(*skin), bytes(*start));
    tools.nextStep();
    EXPECT_EQ(bytes(*skin), bytes(*afterFirst));
    tools.nextStep();
    EXPECT_EQ(bytes(*skin), bytes(*afterSecond));
    tools.nextStep();  // empty redo stack
    EXPECT_EQ(bytes(*skin), bytes(*afterSecond));
}

TEST_F(History, OnlyAFaceFillEmptiesTheRedoStack) {
    struct Case {
        const char* what;
        int tool;  // 0 brush, 1 block, 2 fill with the colours the face already has, 3 overlay fill
        // True if the step undone beforehand can still be redone after the new stroke.
        bool redoKept;
    };
    const Case cases[] = {{"one-pixel brush", 0, true},
                          {"3x3 brush", 1, true},
                          {"fill that changes nothing", 2, false},
                          {"overlay fill", 3, false}};
    for (const Case& c : cases) {
        auto skin = filled(64, 64, {40, 40, 40, 255});
        SkinTools tools(skin, kSteve);
        // Pixel (9, 50) turns red and is then undone to grey, which leaves exactly one step to
        // redo for every case.
        tools.SetColor("Head", {9.5f, 50.5f}, exact(200, 0, 0, 255), false, kPlain);
        tools.saveOperationToStack();
        tools.lastStep();
        ASSERT_EQ(tools.history().redoCount(), 1u);
        switch (c.tool) {
            case 0:
                tools.SetColor("Head", {9.5f, 50.5f}, exact(0, 0, 200, 255), false, kPlain);
                break;
            case 1:
                tools.SetColorPixels("Body", {24.5f, 38.5f}, exact(0, 0, 200, 255), true, kPlain);
                break;
            case 2:
                // The skin is already this grey, so no pixel changes, yet the redo stack must
                // still be emptied.
                tools.FillColor("Body", {24.5f, 38.5f}, exact(40, 40, 40, 255), kPlain);
                break;
            default:
                // The undone stroke was on the base layer; a fill on the overlay must empty the
                // redo stack as well, so the layers share one history.
                tools.FillClothColor("Body", {24.5f, 20.5f}, exact(0, 0, 200, 255), kPlain);
                break;
        }
        tools.saveOperationToStack();
        EXPECT_EQ(tools.history().redoCount(), c.redoKept ? 1u : 0u) << c.what;
        // With an emptied redo stack this call does nothing, and pixel (9, 50) stays grey instead
        // of turning red.
        tools.nextStep();
        // A kept redo writes the undone step's colour over the new stroke's pixel.
        EXPECT_EQ(skin->GetPixel(9, 50) == exact(200, 0, 0, 255), c.redoKept) << c.what;
    }
}

namespace {

// One closed stroke of random operations in one colour, on random faces of one layer.
void randomStroke(SkinTools& tools, bool cloth, std::mt19937& random, const SkinToolsOptions& options) {
    // With mosaic on, the draw covers 0 to 3, which leaves only the 3x3 and 2x2 blocks. Otherwise
    // it covers 0 to 9: two in ten for each block size, one in ten for a fill and five in ten for
    // a single pixel.
    const bool mosaicMix = options.mosaic;
    // Hits are given in texture pixels, so the face table must be scaled to the skin's size first.
    // On a 128 skin the front of the head spans columns 16 to 31 instead of 8 to 15.
    const SkinPartsTable table = (cloth ? tools.partsClothTable() : tools.partsTable()).Scaled(tools.ratio());
    std::uniform_int_distribution<std::size_t> faceOf(0, kSkinPartsCount - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> ops(1, 6);
    std::uniform_int_distribution<int> tool(0, mosaicMix ? 3 : 9);
    // The draw stays below 1, but adding the scaled value to a face's origin can still round up to
    // the far edge.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Braces evaluate the four draws from left to right, so the channels take their values from
    // the generator in a fixed order. Alpha is random too, so see-through colours occur.
    const Color colour = Color::FromColor32(
        {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
         static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random))});
    const int count = ops(random);
    for (int i = 0; i < count; ++i) {
        const SkinParts face = SkinPartAt(faceOf(random));
        const SkinElement& r = table[face];
        // Anywhere on the face, its edges included.
        const Vector2 hit(static_cast<float>(r.GetX()) + unit(random) * static_cast<float>(r.GetWidth()),
                          static_cast<float>(r.GetY()) + unit(random) * static_cast<float>(r.GetHeigth()));
        const std::string_view tag = SkinLayout::TagOf(face);
        switch (tool(random)) {
            case 0:
            case 1:
                cloth ? tools.SetClothColorPixels(tag, hit, colour, true, options)
                      : tools.SetColorPixels(tag, hit, colour, true, options);
                break;
            case 2:
            case 3:
                cloth ? tools.SetClothColorPixels(tag, hit, colour, false, options)
                      : tools.SetColorPixels(tag, hit, colour, false, options);
                break;
            case 4:
                cloth ? tools.FillClothColor(tag, hit, colour, options)
                      : tools.FillColor(tag, hit, colour, options);
                break;
            default:
                cloth ? tools.SetClothColor(tag, hit, colour, false, options)
                      : tools.SetColor(tag, hit, colour, false, options);
                break;
        }
    }
    // Closing here makes each call exactly one step, which the callers rely on when they count
    // strokes.
    tools.saveOperationToStack();
}

}  // namespace

TEST_F(History, UndoingAllOfARandomSequenceRestoresTheTextureAndRedoingAllRestoresTheFinalOne) {
    // One generator with a fixed seed runs through all 16 combinations, so each gets different
    // strokes and a failure can be repeated with the same standard library.
    std::mt19937 random(20261223);
    for (bool isSteve : {true, false}) {
        for (int size : {64, 128}) {
            for (bool cloth : {false, true}) {
                for (bool mirror : {false, true}) {
                    auto skin = patterned(size, size, static_cast<std::uint32_t>(random()));
                    const auto original = copyOf(*skin);
                    SkinTools tools(skin, isSteve);
                    const int strokes = 25;
                    for (int s = 0; s < strokes; ++s) randomStroke(tools, cloth, random, {.mirror = mirror});
                    const auto final = copyOf(*skin);
                    const std::string what =
                        "steve=" + std::to_string(isSteve) + " size=" + std::to_string(size) +
                        " cloth=" + std::to_string(cloth) + " mirror=" + std::to_string(mirror);
                    // A save with nothing pending adds no step, so 25 steps mean that every stroke
                    // recorded something and that none was dropped from the stack.
                    ASSERT_EQ(tools.history().undoCount(), static_cast<std::size_t>(strokes)) << what;
                    ASSERT_FALSE(changed(*original, *final).empty()) << what;

                    for (int s = 0; s < strokes; ++s) tools.lastStep();
                    EXPECT_EQ(bytes(*skin), bytes(*original)) << what;
                    for (int s = 0; s < strokes; ++s) tools.nextStep();
                    EXPECT_EQ(bytes(*skin), bytes(*final)) << what;
                }
            }
        }
    }
}

TEST_F(History, UndoingAllOfRandomMosaicStrokesRestoresTheTexture) {
    // Mosaic strokes write several colours to a pixel, so only the way back is exact.
    std::mt19937 random(99);
    for (bool mirror : {false, true}) {
        const SkinToolsOptions options{.mirror = mirror, .mosaic = true, .mosaicRange = 20.0f};
        auto skin = patterned(128, 128, 5);
        const auto original = copyOf(*skin);
        SkinTools tools(skin, kSteve);
        // Even strokes go to the base layer and odd ones to the overlay, so undo has to cross
        // between layers within one stack.
        for (int s = 0; s < 20; ++s) randomStroke(tools, s % 2 == 1, random, options);
        ASSERT_FALSE(changed(*original, *skin).empty());
        while (tools.history().undoCount() > 0) tools.lastStep();
        EXPECT_EQ(bytes(*skin), bytes(*original)) << "mirror=" << mirror;
    }
}
