/*
 * Checks small market rules by comparing inputs with expected results, with no fixture, server or
 * frame loop behind them. Three of the tests walk a table and name the failing row, so a further
 * case is one more row.
 */
#include <gtest/gtest.h>

#include <string>

#include "market/DetailReactions.h"
#include "market/InputText.h"
#include "market/MarketCounter.h"
#include "market/MarketPictureUrl.h"

// The market's small rules on what a service sends and a user types: counters, picture addresses,
// reactions, names.
namespace {

// Text that is not wholly digits, or is too large for an int, counts as 0, so raising gives 1 and
// lowering stays at 0. 99999999999 therefore drops to 0, while 2147483647 is kept and does not
// overflow when raised.
TEST(MarketCounterTest, OnlyNonNegativeWholeNumbersCount) {
    struct Case {
        const char* text;
        const char* shown;
        const char* raised;
        const char* lowered;
    };
    const Case cases[] = {
        {"12", "12", "13", "11"},
        {"0", "0", "1", "0"},
        {"", "0", "1", "0"},
        {"-3", "0", "1", "0"},
        {"1.5", "0", "1", "0"},
        {"12abc", "0", "1", "0"},
        {" 7", "0", "1", "0"},
        {"99999999999", "0", "1", "0"},
        {"2147483647", "2147483647", "2147483647", "2147483646"},
        {"+4", "0", "1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MarketCounter::Text(c.text), c.shown);
        EXPECT_EQ(MarketCounter::Raised(c.text), c.raised);
        EXPECT_EQ(MarketCounter::Lowered(c.text), c.lowered);
    }
}

TEST(MarketPictureUrlTest, OnlyHttpAndHttpsAreFetched) {
    struct Case {
        const char* url;
        bool fetched;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8765/skins/a.png", true},
        {"https://cdn.example/skins/a.png", true},
        {"HTTPS://cdn.example/a.png", true},
        {"file:///etc/passwd", false},
        {"/storage/emulated/0/a.png", false},
        {"data/data/app/a.png", false},
        {"ftp://host/a.png", false},
        {"http:///a.png", false},
        {"", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MarketPictureUrl::IsFetchable(c.url), c.fetched) << c.url;
}

// Covers the eight combinations of three flags. Without a row, was makes no difference: the rows
// where it is on expect the same step as those where it is off.
TEST(DetailReactionsTest, EveryRowOfTheReactionTable) {
    using M = DetailReactions::MySkins;
    struct Case {
        bool hadRow, was, on;
        DetailReactions::Step step;
    };
    const Case cases[] = {
        {true, false, true, {1, 1, M::Collect}},
        {true, true, true, {1, -1, M::Keep}},
        {true, true, false, {-1, 0, M::Remove}},
        {true, false, false, {-1, -1, M::Keep}},
        {false, false, true, {1, 1, M::Collect}},
        {false, false, false, {-1, -1, M::Remove}},
        // Without a row, "was" cannot be on.
        {false, true, true, {1, 1, M::Collect}},
        {false, true, false, {-1, -1, M::Remove}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hadRow << c.was << c.on);
        EXPECT_EQ(DetailReactions::Next(c.hadRow, c.was, c.on), c.step);
    }
}

// Only the ends are trimmed, so the inner blank stays, and text made of blanks becomes empty. Both
// slash directions count as separators.
TEST(InputTextTest, BlanksAtTheEndsGoAndSeparatorsAreFound) {
    EXPECT_EQ(InputText::Trimmed("  a b \t\n"), "a b");
    EXPECT_EQ(InputText::Trimmed(" \t "), "");
    EXPECT_TRUE(InputText::HasPathSeparator("a/b"));
    EXPECT_TRUE(InputText::HasPathSeparator("a\\b"));
    EXPECT_FALSE(InputText::HasPathSeparator("a.b"));
}

}  // namespace
