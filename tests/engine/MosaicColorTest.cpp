/*
 * Checks how MosaicColor varies the brightness of a colour at random within a range given in
 * percent. MinValue and MaxValue give the clamped limits, and Variant draws a colour between them,
 * keeping hue and saturation and returning full alpha unless the source is transparent. Every test
 * seeds its own generator, so the random draws repeat from run to run.
 */
#include "engine/MosaicColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The value is a brightness from 0 to 1, while the range and both limits are in percent.
struct BoundCase {
    float range, value, min, max;
};

// GoogleTest finds this overload by the argument's type and uses it to name the failing case
// instead of dumping its bytes.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << "range " << c.range << " value " << c.value;
}

class MosaicBounds : public ::testing::TestWithParam<BoundCase> {};

// The range is added and subtracted in percent points: 0.1 with range 20 gives -10 and 30, and the
// lower limit is raised to 0.
TEST_P(MosaicBounds, ClampedToZeroAndHundred) {
    const BoundCase& c = GetParam();
    EXPECT_FLOAT_EQ(MosaicColor::MinValue(c.range, c.value), c.min);
    EXPECT_FLOAT_EQ(MosaicColor::MaxValue(c.range, c.value), c.max);
}

INSTANTIATE_TEST_SUITE_P(Table, MosaicBounds,
                         ::testing::Values(BoundCase{20, 0.5f, 30, 70}, BoundCase{20, 0.1f, 0, 30},
                                           BoundCase{20, 0.9f, 70, 100}, BoundCase{50, 0.0f, 0, 50},
                                           BoundCase{50, 1.0f, 50, 100}, BoundCase{5, 0.2f, 15, 25},
                                           BoundCase{0, 0.37f, 37, 37}));

// Brightness: the HSV value.
float brightness(const Color& c) {
    return std::max({c.r, c.g, c.b});
}

// A negative alpha counts as transparent too, and the source's colour channels are dropped, not
// kept.
TEST(MosaicColorVariant, TransparentSourceStaysTransparentAtAnyRange) {
    MosaicColor mosaic(1);
    for (float range : {0.0f, 20.0f, 100.0f}) {
        EXPECT_EQ(mosaic.Variant({0.4f, 0.2f, 0.9f, 0.0f}, range), Color::Clear()) << range;
        EXPECT_EQ(mosaic.Variant({0.0f, 0.0f, 0.0f, -1.0f}, range), Color::Clear()) << range;
    }
}

TEST(MosaicColorVariant, RangeZeroKeepsTheColourAndMakesItOpaque) {
    MosaicColor mosaic(2);
    const Color source{0.8f, 0.4f, 0.2f, 0.5f};
    const Color result = mosaic.Variant(source, 0.0f);
    EXPECT_NEAR(result.r, source.r, 1e-5f);
    EXPECT_NEAR(result.g, source.g, 1e-5f);
    EXPECT_NEAR(result.b, source.b, 1e-5f);
    EXPECT_EQ(result.a, 1.0f);
}

// Unlike in BoundCase, the limits here are brightnesses from 0 to 1.
struct RangeCase {
    float range;
    float value;            // the source's brightness
    float lowest, highest;  // the brightness the variants span
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "range " << c.range << " value " << c.value;
}

class MosaicRange : public ::testing::TestWithParam<RangeCase> {};

// The range given is the one used: the variants fill exactly the clamped band around the source's
// brightness, with its hue and saturation.
TEST_P(MosaicRange, BrightnessFillsTheBandOfTheGivenRangeAndHueIsKept) {
    const RangeCase& c = GetParam();
    MosaicColor mosaic(3);
    const Color source{c.value, c.value * 0.5f, c.value * 0.25f, 1.0f};  // saturation 0.75, hue 30
    // Both start at the wrong end, so the first variant replaces them.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const Color v = mosaic.Variant(source, c.range);
        const float b = brightness(v);
        ASSERT_GE(b, c.lowest - 1e-5f);
        ASSERT_LE(b, c.highest + 1e-5f);
        ASSERT_EQ(v.a, 1.0f);
        // Same hue and saturation: every channel scales with the brightness.
        ASSERT_NEAR(v.g, b * 0.5f, 1e-5f);
        ASSERT_NEAR(v.b, b * 0.25f, 1e-5f);
        lowest = std::min(lowest, b);
        highest = std::max(highest, b);
    }
    // Uniform over the whole band: both ends are reached closely.
    const float band = c.highest - c.lowest;
    // For range 20 and value 0.6 the band is 0.4 to 0.8, so some variant must fall below 0.42 and
    // another above 0.78. With 2000 uniform draws a miss is practically impossible.
    EXPECT_LT(lowest, c.lowest + band * 0.05f);
    EXPECT_GT(highest, c.highest - band * 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, MosaicRange,
                         ::testing::Values(RangeCase{5, 0.6f, 0.55f, 0.65f}, RangeCase{20, 0.6f, 0.4f, 0.8f},
                                           RangeCase{35, 0.6f, 0.25f, 0.95f}, RangeCase{30, 0.9f, 0.6f, 1.0f},
                                           RangeCase{30, 0.1f, 0.0f, 0.4f}));

// The range shifts brightness instead of scaling it, so black with range 50 can reach 0.5; scaling
// would leave it at 0.
TEST(MosaicColorVariant, GreyStaysGreyAndBlackCanBrighten) {
    MosaicColor mosaic(4);
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const Color c = mosaic.Variant({0.0f, 0.0f, 0.0f, 1.0f}, 50.0f);
        ASSERT_EQ(c.r, c.g);
        ASSERT_EQ(c.g, c.b);
        ASSERT_LE(c.r, 0.5f + 1e-6f);
        highest = std::max(highest, c.r);
    }
    EXPECT_GT(highest, 0.25f);
}

TEST(MosaicColorVariant, TheSameSeedGivesTheSameVariantsAndEachObjectItsOwnSequence) {
    const Color source{0.3f, 0.6f, 0.9f, 1.0f};
    auto sequence = [&](MosaicColor& mosaic) {
        std::vector<Color> out;
        for (int i = 0; i < 50; ++i) out.push_back(mosaic.Variant(source, 40.0f));
        return out;
    };
    MosaicColor a(7), b(7), other(8);
    // The first object finishes its 50 draws before the second starts, so a generator shared
    // between objects would make the two lists differ.
    const std::vector<Color> first = sequence(a);
    EXPECT_EQ(sequence(b), first);
    EXPECT_NE(sequence(other), first);
}

}  // namespace
