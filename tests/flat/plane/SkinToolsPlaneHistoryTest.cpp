/*
 * Tests the undo and redo history that SkinToolsPlane keeps while a skin is painted. Writes gather
 * as one pending stroke, saveOperationToStack() turns that stroke into an undo step, lastStep()
 * moves a step to the redo stack and nextStep() moves it back. Listing a face drops the whole
 * history, so each test lists its face before it paints. Whole-texture checks take a GetPixels32()
 * snapshot and pass it to changed(), where an empty result means the skin matches the snapshot
 * again.
 */
#include <string>

#include "PlaneFixture.h"

using P = SkinParts;

class SkinToolsPlaneHistory : public PlaneFixture {};

TEST_F(SkinToolsPlaneHistory, ATexelWrittenThreeTimesUndoesToItsOldColourAndRedoesToItsLastColour) {
    // The face spans columns 8 to 15 at this size, so column 9 mirrors to 8 + 15 - 9 = 14 in the
    // same row. Both colours are read before painting, because they are what the undo has to bring
    // back.
    for (bool mirror : {false, true}) {
        Config::IS_MIRROR_DRAW = mirror;
        auto skin = patterned(64, 9);
        const Color old = skin->GetPixel(9, 50);
        const Color oldMirror = skin->GetPixel(14, 50);
        SkinToolsPlane plane(skin);
        plane.getSkinPlane(P::FACE);
        const Color red = exact(255, 0, 0, 255), green = exact(0, 255, 0, 255), blue = exact(0, 0, 255, 255);
        // Three writes to one texel in one stroke. The undo must skip green and red and land on
        // the colour from before the first write, while the redo must land on blue, so the order
        // in which repeated writes are replayed matters.
        for (const Color& c : {red, green, blue})
            plane.setPartToTexture2D(P::FACE, glm::ivec2(9, 50), c, false);
        plane.saveOperationToStack();
        ASSERT_EQ(plane.undoCount(), 1u);

        plane.lastStep();
        EXPECT_EQ(skin->GetPixel(9, 50), old) << mirror;
        EXPECT_EQ(skin->GetPixel(14, 50), oldMirror) << mirror;
        // Redo gives back what the stroke left, for the texel and its mirror alike.
        plane.nextStep();
        EXPECT_EQ(skin->GetPixel(9, 50), blue) << mirror;
        // With mirroring off the stroke never touched column 14, so the redo must leave its
        // original colour there.
        EXPECT_EQ(skin->GetPixel(14, 50), mirror ? blue : oldMirror) << mirror;
    }
}

TEST_F(SkinToolsPlaneHistory, StepsUndoAndRedoInStackOrderAndEmptyStacksChangeNothing) {
    auto skin = patterned(128, 4);
    const auto start = skin->GetPixels32();
    SkinToolsPlane plane(skin);
    plane.getClothPlane(P::BODY_FRONT);
    // Both stacks are empty and nothing is pending here. The two steps must leave the texture
    // alone, and the save must not push an empty step, which would make a later undo appear to do
    // nothing.
    plane.lastStep();
    plane.nextStep();
    plane.saveOperationToStack();
    EXPECT_TRUE(changed(start, *skin).empty());
    EXPECT_EQ(plane.undoCount(), 0u);

    for (int x = 40; x < 44; ++x)
        plane.setClothPartToTexture2D(P::BODY_FRONT, glm::ivec2(x, 40), Color::Black(), false);
    plane.saveOperationToStack();
    const auto afterFirst = skin->GetPixels32();
    // This column crosses the first stroke's row at (41, 40). Undoing the second stroke must
    // therefore bring back black at that texel, not the colour the skin started with.
    for (int y = 38; y < 42; ++y)
        plane.setClothPartToTexture2D(P::BODY_FRONT, glm::ivec2(41, y), Color::White(), false);
    plane.saveOperationToStack();
    const auto afterSecond = skin->GetPixels32();
    ASSERT_EQ(plane.undoCount(), 2u);

    plane.lastStep();
    EXPECT_TRUE(changed(afterFirst, *skin).empty());
    plane.lastStep();
    EXPECT_TRUE(changed(start, *skin).empty());
    // The undo stack is empty by now, so this call must neither alter the texture nor add to the
    // redo stack, which stays at two steps.
    plane.lastStep();  // nothing left
    EXPECT_TRUE(changed(start, *skin).empty());
    EXPECT_EQ(plane.redoCount(), 2u);
    plane.nextStep();
    EXPECT_TRUE(changed(afterFirst, *skin).empty());
    plane.nextStep();
    EXPECT_TRUE(changed(afterSecond, *skin).empty());
    plane.nextStep();  // nothing left
    EXPECT_TRUE(changed(afterSecond, *skin).empty());
}

TEST_F(SkinToolsPlaneHistory, ANewStrokeKeepsTheRedoStackAndOnlyClearNextStepEmptiesIt) {
    auto skin = patterned(64, 2);
    SkinToolsPlane plane(skin);
    plane.getSkinPlane(P::HEAD_TOP);
    plane.setPartToTexture2D(P::HEAD_TOP, glm::ivec2(10, 60), Color::Black(), false);
    plane.saveOperationToStack();
    plane.lastStep();
    ASSERT_EQ(plane.redoCount(), 1u);

    // A stroke made after an undo leaves the undone step available for redo. The two counts of 1
    // below are different strokes: the white one can be undone, the black one redone.
    plane.setPartToTexture2D(P::HEAD_TOP, glm::ivec2(11, 60), Color::White(), false);
    plane.saveOperationToStack();
    EXPECT_EQ(plane.redoCount(), 1u);
    EXPECT_EQ(plane.undoCount(), 1u);
    plane.ClearNextStep();
    EXPECT_EQ(plane.redoCount(), 0u);
    EXPECT_EQ(plane.undoCount(), 1u);
}

TEST_F(SkinToolsPlaneHistory, ListingAFaceDiscardsTheHistoryButKeepsThePaint) {
    struct Case {
        const char* what;
        bool undoFirst;  // the step is undone before the listing, so it sits on the redo stack
        bool cloth;
        SkinParts next;
    };
    const Case cases[] = {
        {"the same face again", false, false, P::FACE},
        {"another face", false, false, P::HEAD_LEFT},
        {"the other layer's face", false, true, P::FACE},
        {"the same face, after an undo", true, false, P::FACE},
        {"another face, after an undo", true, true, P::BODY_REAR},
    };
    for (const auto& c : cases) {
        auto skin = patterned(64, 6);
        SkinToolsPlane plane(skin);
        plane.getSkinPlane(P::FACE);
        plane.setPartToTexture2D(P::FACE, glm::ivec2(12, 52), exact(9, 9, 9, 255), false);
        plane.saveOperationToStack();
        // No save follows this write, so it is still pending when the face is listed. Together
        // with the saved step, it lets one case cover pending writes as well as a stack.
        plane.setPartToTexture2D(P::FACE, glm::ivec2(13, 52), exact(8, 8, 8, 255), false);  // left open
        if (c.undoFirst) plane.lastStep();
        // Taken after the optional undo, so the snapshot holds exactly the paint that the listing
        // has to preserve.
        const auto before = skin->GetPixels32();

        list(plane, c.cloth, c.next);
        // The counts are unsigned, so a sum of zero means that each of the three is zero.
        EXPECT_EQ(plane.undoCount() + plane.redoCount() + plane.pendingCount(), 0u) << c.what;
        // Tries every way leftover history could still reach the texture. Had the open write
        // survived the listing, the save would make a step of it and the last undo would take the
        // paint back, which the comparison below would show.
        plane.lastStep();
        plane.nextStep();
        plane.saveOperationToStack();
        plane.lastStep();
        EXPECT_TRUE(changed(before, *skin).empty()) << c.what;
    }
}

TEST_F(SkinToolsPlaneHistory, UndoingAllOfRandomStrokesRestoresTheSkinAndRedoingAllRestoresTheLastOne) {
    // The fixed seed repeats the same sequence of numbers on each run. One generator serves all 16
    // combinations, so adding or removing a draw shifts the data of every later combination.
    std::mt19937 random(20261223);
    for (bool isSteve : {true, false}) {
        for (int size : {64, 128}) {
            for (bool cloth : {false, true}) {
                for (bool mirror : {false, true}) {
                    Config::IS_STEVE_SKIN = isSteve;
                    Config::IS_MIRROR_DRAW = mirror;
                    auto skin = patterned(size, static_cast<std::uint32_t>(random()));
                    const auto original = skin->GetPixels32();
                    SkinToolsPlane plane(skin);
                    const auto part = SkinPartAt(random() % kSkinPartsCount);
                    const auto points = list(plane, cloth, part);  // a copy: the list is refilled later
                    const int strokes = 12;
                    for (int s = 0; s < strokes; ++s) {
                        // Small strokes over a few texels, so texels repeat within a stroke.
                        const int writes = 1 + static_cast<int>(random() % 12);
                        for (int w = 0; w < writes; ++w) {
                            // Picks from the first six listed texels at most. A stroke of twelve
                            // writes over six texels has to repeat some of them, and later strokes
                            // paint over earlier ones.
                            const auto& point = points[random() % std::min<std::size_t>(points.size(), 6)];
                            const Color colour =
                                exact(static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                                      static_cast<int>(random() % 256), 255);
                            write(plane, cloth, part, glm::ivec2(point.pointXY), colour);
                        }
                        plane.saveOperationToStack();
                    }
                    const auto final = skin->GetPixels32();
                    const std::string what =
                        "steve=" + std::to_string(isSteve) + " size=" + std::to_string(size) +
                        " cloth=" + std::to_string(cloth) + " mirror=" + std::to_string(mirror) +
                        " face=" + std::to_string(ToIndex(part));
                    // Each stroke makes at least one write before its save, so twelve saves must
                    // give twelve steps.
                    ASSERT_EQ(plane.undoCount(), static_cast<std::size_t>(strokes)) << what;
                    // Without this check the undo comparison below would also pass if the strokes
                    // had painted nothing.
                    ASSERT_FALSE(changed(original, *skin).empty()) << what;

                    for (int s = 0; s < strokes; ++s) plane.lastStep();
                    EXPECT_TRUE(changed(original, *skin).empty()) << what;
                    for (int s = 0; s < strokes; ++s) plane.nextStep();
                    EXPECT_TRUE(changed(final, *skin).empty()) << what;
                }
            }
        }
    }
}
