/*
 * Pins down the scalar helpers of Mathf at their edges: wrapped angles, clamped interpolation,
 * limited steps and tolerant comparison. The tests share no state.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

namespace {

TEST(MathfTest, DeltaAngleIsTheShortestSignedTurn) {
    // Results lie above -180 and up to 180, so a half turn is +180 from either side. From 720 to
    // 45 the difference is -675, and two full turns more make it 45.
    const struct {
        float current, target, expected;
    } cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180},
                 {0, 540, 180},  {720, 45, 45}, {-30, 30, 60}, {90, 90, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected) << c.current;
}

TEST(MathfTest, RepeatWrapsIntoZeroToLength) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
    EXPECT_FLOAT_EQ(Mathf::Repeat(360, 360), 0);
    // Near 360 a float cannot hold 360 - 1e-6 and rounds it to 360, so a plain wrap would return
    // the excluded upper end.
    EXPECT_LT(Mathf::Repeat(-1e-6f, 360), 360.0f);
}

TEST(MathfTest, LerpClampsTAndInverseLerpUndoesIt) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 2), 30);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 40), 1);
    // An empty range would divide by zero; the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
    // From 350 to 10 is a turn of +20, so halfway is 350 + 10 = 360, not wrapped to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
}

TEST(MathfTest, ClampAndMoveTowardsStayInBounds) {
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-5.0f, 0.0f, 1.0f), 0);
    EXPECT_EQ(Mathf::Clamp(7, 1, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 2, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
}

TEST(MathfTest, ApproximatelyToleratesRoundingOnly) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(1000.0f, 1000.1f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-4f));
}

}  // namespace
