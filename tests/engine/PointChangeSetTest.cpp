/*
 * Checks how the records of an open stroke collect in a PointChangeSet and leave it as an undo
 * step. Records are added per pixel, then taken in one go, after which the set is empty and ready
 * for the next stroke.
 */
#include <gtest/gtest.h>

#include "engine/OperationHistory.h"
#include "engine/PointChangeSet.h"

namespace {

// An undo step keeps its records without the room the open stroke grew or reserved.
TEST(PointChangeSetTest, ATakenStepHoldsItsRecordsWithoutSpareRoom) {
    OperationHistory history(16, 16);
    for (int records : {1, 3, 18, 40}) {
        // More than the largest count of 40, so each round has spare room to lose.
        history.pending().reserve(100);
        for (int i = 0; i < records; ++i) {
            // Gives each record its own pixel, such as (1, 1) for i = 17; a repeated pixel would
            // not add a record.
            history.pending().add(i % 16, i / 16, Color::White(), Color::Black(), "Head");
        }
        history.saveOperationToStack();
        const OperationItem* step = history.popUndo();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->pointList.size(), static_cast<std::size_t>(records));
        EXPECT_EQ(step->pointList.capacity(), step->pointList.size()) << records << " records";
        EXPECT_TRUE(history.pending().empty());
        EXPECT_FALSE(history.pending().contains(0, 0)) << "the set forgets the taken pixels";
        // Puts the step back on the undo side, so the final count is 4.
        history.popRedo();
    }
    EXPECT_EQ(history.undoCount(), 4u);
}

TEST(PointChangeSetTest, TakingKeepsTheRecordsInTheirOrderWithTheirColours) {
    PointChangeSet set(4, 4);
    set.add(3, 1, Color::White(), Color::Black(), "Body");
    set.add(0, 2, Color::Black(), Color::White(), "Head");
    // The second write to (3, 1) updates the first record in place and keeps its position.
    set.add(3, 1, Color::White(), Color{0.5f, 0.5f, 0.5f, 1.0f}, "Body");
    const std::vector<OperationItem::Point> taken = set.take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].pointXY, Vector2(3, 1));
    EXPECT_EQ(taken[0].drawColor, (Color{0.5f, 0.5f, 0.5f, 1.0f})) << "the last colour written";
    EXPECT_EQ(taken[1].partTag, "Head");
    EXPECT_TRUE(set.add(3, 1, Color::White(), Color::Black(), "Body")) << "a new stroke starts afresh";
}

}  // namespace
