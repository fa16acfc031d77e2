/*
 * Pins down the text form of a colour, four channels joined by "#", in both directions: what is
 * written, what is read back, and what is refused or clamped. The plain conversions work on their
 * arguments alone. The quick-colour tests go on through PlayerPrefs and show that a stored slot
 * follows the same parsing rules, but falls back to a default of its own when its text is missing
 * or unreadable.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ShellCommonFixture.h"
#include "common/CommonUtils.h"
#include "common/Config.h"

namespace {

struct TextCase {
    Color color;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase; a failing case is then shown by its text.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.text;
}

class ColorText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ColorText, SevenSignificantDigitsJoinedByHash) {
    EXPECT_EQ(CommonUtils::ColorToText(GetParam().color), GetParam().text);
    const Color back = CommonUtils::ParseColor(GetParam().text);
    EXPECT_EQ(back.ToColor32(), GetParam().color.ToColor32());
}

// The digits are those of the float, not of the exact fraction: 4 / 255 is 0.01568627451, but the
// nearest float is about 0.01568627544, which rounds to 0.01568628 at seven digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorText,
    ::testing::Values(TextCase{{1, 0, 0, 1}, "1#0#0#1"}, TextCase{{1, 96 / 255.0f, 0, 1}, "1#0.3764706#0#1"},
                      TextCase{{1, 235 / 255.0f, 4 / 255.0f, 1}, "1#0.9215686#0.01568628#1"},
                      TextCase{{120 / 255.0f, 0, 1, 1}, "0.4705882#0#1#1"}, TextCase{{0, 0, 0, 0}, "0#0#0#0"},
                      TextCase{{0.5f, 0.25f, 0.125f, 0.75f}, "0.5#0.25#0.125#0.75"}));

// Seven digits do not always restore the very same float, so the comparison is made on bytes; the
// lost part is far smaller than one byte step of about 0.0039.
TEST(ColorTextRoundTrip, EveryByteValueSurvives) {
    for (int byte = 0; byte < 256; ++byte) {
        const Color color = Color::FromColor32({static_cast<std::uint8_t>(byte), 0, 255, 255});
        const std::optional<Color> back = CommonUtils::TryParseColor(CommonUtils::ColorToText(color));
        ASSERT_TRUE(back);
        ASSERT_EQ(back->ToColor32(), color.ToColor32()) << byte;
    }
}

class BadColorText : public ::testing::TestWithParam<const char*> {};

TEST_P(BadColorText, DoesNotParse) {
    EXPECT_FALSE(CommonUtils::TryParseColor(GetParam()));
    // ParseColor hides the failure behind black, so a caller that must tell bad text from a real
    // black needs TryParseColor.
    EXPECT_EQ(CommonUtils::ParseColor(GetParam()), Color::Black());
}

// Four filled, finite parts are required: "1#0#0#" and "1##0#0" do split into four, but one of
// them is empty.
INSTANTIATE_TEST_SUITE_P(Table, BadColorText,
                         ::testing::Values("", "1#0#0", "1#0#0#", "#1#0#0", "1#0#x#1", "1,0#0#0#1",
                                           "1#0#0#nan", "1#0#0#inf", "red", "1 #0#0#1", "1##0#0"));

TEST(ColorTextParse, ExtraPartsAfterTheFourthAreIgnored) {
    const std::optional<Color> color = CommonUtils::TryParseColor("0.5#0#1#1#junk");
    ASSERT_TRUE(color);
    EXPECT_EQ(*color, (Color{0.5f, 0, 1, 1}));
}

// Large finite numbers are clamped, unlike "inf", which is refused: 1e30 becomes 1 and -5 becomes
// 0.
TEST(ColorTextParse, ChannelsBeyondZeroToOneAreClamped) {
    const struct {
        const char* text;
        Color color;
    } cases[] = {
        {"1e30#-5#0.5#1", {1, 0, 0.5f, 1}},
        {"-0#2#0.25#-1e30", {0, 1, 0.25f, 0}},
        {"3.4e38#0#0#1.0000001", {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        const std::optional<Color> color = CommonUtils::TryParseColor(c.text);
        ASSERT_TRUE(color) << c.text;
        EXPECT_EQ(*color, c.color) << c.text;
    }
}

using QuickColors = ShellCommonFixture;

TEST_F(QuickColors, DefaultsAreWrittenUnderTheSevenKeys) {
    CommonUtils::setDefaultQuickColor();
    const char* expected[] = {"1#0#0#1", "1#0.3764706#0#1", "1#0.9215686#0.01568628#1", "0#1#0#1",
                              "0#1#1#1", "0#0#1#1",         "0.4705882#0#1#1"};
    // Slots and their keys count from 1, the array from 0.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(PlayerPrefs::GetString("quick_color" + std::to_string(i + 1)), expected[i]);
    }
    EXPECT_EQ(CommonUtils::loadQuickColor(2).ToColor32(), (Color32{255, 96, 0, 255}));
    EXPECT_EQ(CommonUtils::loadQuickColor(7).ToColor32(), (Color32{120, 0, 255, 255}));
}

TEST_F(QuickColors, SavedColourIsReadBackAndABrokenSlotFallsBackToItsDefault) {
    CommonUtils::saveColor(Config::QUICK_COLOR_3, {0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_EQ(PlayerPrefs::GetString("quick_color3"), "0.2#0.4#0.6#1");
    EXPECT_EQ(CommonUtils::loadQuickColor(3), (Color{0.2f, 0.4f, 0.6f, 1.0f}));

    PlayerPrefs::SetString("quick_color5", "1e30#-5#0.5#1");
    EXPECT_EQ(CommonUtils::loadQuickColor(5), (Color{1, 0, 0.5f, 1}));

    // Slot 4 comes back as its own default, green, and not as the black that ParseColor gives for
    // bad text.
    PlayerPrefs::SetString("quick_color4", "garbage");
    EXPECT_EQ(CommonUtils::loadQuickColor(4), (Color{0, 1, 0, 1}));
    EXPECT_EQ(CommonUtils::loadQuickColor(6), (Color{0, 0, 1, 1}));  // missing key
}

}  // namespace
