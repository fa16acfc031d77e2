/*
 * Checks the random brightness shift that getMosaicColor applies to a colour. The stored
 * Mosaic_color_range is a percentage: 20 lets the brightness move by up to 0.2 either way, while
 * hue and saturation stay. Since the result is random, the tests draw many times and check bounds
 * and channel ratios instead of exact values. The fixture empties the preference store first, so a
 * range left unset really is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ShellCommonFixture.h"
#include "common/CommonUtils.h"

namespace {

// Brightness (HSV value) and the hue-bearing ratios of a colour.
float brightness(const Color& c) {
    return std::max({c.r, c.g, c.b});
}

// The app's mosaic colour: the engine's, with the range the preference store holds.
using MosaicColorFromPrefs = ShellCommonFixture;

TEST_F(MosaicColorFromPrefs, TransparentSourceStaysTransparent) {
    // Zero alpha wins over the colour channels, so even a bright source comes back as
    // Color::Clear().
    EXPECT_EQ(CommonUtils::getMosaicColor({0.4f, 0.2f, 0.9f, 0.0f}), Color::Clear());
    EXPECT_EQ(CommonUtils::getMosaicColor({0.0f, 0.0f, 0.0f, 0.0f}), Color::Clear());
}

TEST_F(MosaicColorFromPrefs, RangeZeroFromPrefsKeepsTheColourAndMakesItOpaque) {
    PlayerPrefs::SetFloat("Mosaic_color_range", 0.0f);
    const Color source{0.8f, 0.4f, 0.2f, 0.5f};
    const Color result = CommonUtils::getMosaicColor(source);
    EXPECT_NEAR(result.r, source.r, 1e-5f);
    EXPECT_NEAR(result.g, source.g, 1e-5f);
    EXPECT_NEAR(result.b, source.b, 1e-5f);
    // The source alpha of 0.5 is not carried over; a source that is not fully transparent ends up
    // opaque.
    EXPECT_EQ(result.a, 1.0f);
}

struct RangeCase {
    const char* name;
    float storedRange;  // < 0: key missing, the default 20 applies
    float expectedRange;
};

// GoogleTest finds this overload by argument type and uses it to show the parameter in failure
// messages.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class MosaicRange : public ShellCommonFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(MosaicRange, BrightnessVariesWithinTheRangeAndHueIsKept) {
    if (GetParam().storedRange >= 0) PlayerPrefs::SetFloat("Mosaic_color_range", GetParam().storedRange);
    const float range = GetParam().expectedRange / 100.0f;
    // With the widest range, 35, the brightness runs from 0.25 to 0.95, so it never meets 0 or 1
    // and clamping cannot distort the bounds.
    const Color source{0.6f, 0.3f, 0.15f, 1.0f};  // value 0.6, saturation 0.75, hue 30 degrees
    float lowest = 1.0f, highest = 0.0f;
    // A single draw lands in the lowest twentieth of the interval about once in 20 times, so 2000
    // draws missing it is practically impossible. For range 20 this means below 0.42 and above
    // 0.78.
    for (int i = 0; i < 2000; ++i) {
        const Color c = CommonUtils::getMosaicColor(source);
        const float v = brightness(c);
        ASSERT_GE(v, 0.6f - range - 1e-5f);
        ASSERT_LE(v, 0.6f + range + 1e-5f);
        ASSERT_EQ(c.a, 1.0f);
        // Same hue and saturation: every channel scales with the brightness.
        ASSERT_NEAR(c.g, v * 0.5f, 1e-5f);
        ASSERT_NEAR(c.b, v * 0.25f, 1e-5f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Uniform over the whole range: both ends are reached closely.
    EXPECT_LT(lowest, 0.6f - range * 0.9f);
    EXPECT_GT(highest, 0.6f + range * 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Table, MosaicRange,
                         ::testing::Values(RangeCase{"MissingKeyMeans20", -1, 20}, RangeCase{"Stored5", 5, 5},
                                           RangeCase{"Stored35", 35, 35}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MosaicColorFromPrefs, GreyStaysGreyAndBlackCanBrighten) {
    PlayerPrefs::SetFloat("Mosaic_color_range", 50.0f);
    for (int i = 0; i < 200; ++i) {
        // Black has brightness 0 and no saturation, so range 50 can lift it to 0.5 at most, with
        // the three channels equal.
        const Color c = CommonUtils::getMosaicColor({0.0f, 0.0f, 0.0f, 1.0f});
        ASSERT_EQ(c.r, c.g);
        ASSERT_EQ(c.g, c.b);
        ASSERT_LE(c.r, 0.5f + 1e-6f);
    }
}

}  // namespace
