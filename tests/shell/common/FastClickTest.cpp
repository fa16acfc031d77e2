/*
 * Drives the fast-click check with a fake clock. A tap less than 300 ms after the previous one is
 * fast, and an ignored tap still becomes the new reference. The table gives tap times and expected
 * results; a separate test covers a clock that starts near zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShellCommonFixture.h"
#include "shell/common/CommonUtils.h"

namespace {

// Both lists are read by the same index, so they need equal lengths.
struct ClickRun {
    const char* name;
    std::vector<std::int64_t> offsets;  // ms after the first tap
    std::vector<bool> fast;
};

class FastClick : public ShellCommonFixture, public ::testing::WithParamInterface<ClickRun> {};

TEST_P(FastClick, EachTestRestartsTheWindow) {
    const std::int64_t start = 1'700'000'000'000;
    std::int64_t now = start;
    // The source reads `now` by reference, so assigning it moves the clock.
    CommonUtils::SetTimeSource([&now] { return now; });
    const ClickRun& run = GetParam();
    for (std::size_t i = 0; i < run.offsets.size(); ++i) {
        now = start + run.offsets[i];
        EXPECT_EQ(CommonUtils::isFastClick(), run.fast[i])
            << "tap " << i << " at +" << run.offsets[i] << " ms";
        EXPECT_EQ(CommonUtils::lastClickTime, static_cast<double>(now));
    }
}

// In AfterAGapAcceptedAgain the gaps are 200, 300, 299 and 300 ms, so only the second and fourth
// taps are fast.
INSTANTIATE_TEST_SUITE_P(
    Table, FastClick,
    ::testing::Values(
        ClickRun{"FirstTapNeverFast", {0}, {false}}, ClickRun{"Boundary299IsFast", {0, 299}, {false, true}},
        ClickRun{"Boundary300IsNotFast", {0, 300}, {false, false}},
        ClickRun{"RunOf200MsTapsAllIgnored", {0, 200, 400, 600}, {false, true, true, true}},
        ClickRun{"AfterAGapAcceptedAgain", {0, 200, 500, 799, 1099}, {false, true, false, true, false}},
        ClickRun{"SameMillisecond", {0, 0}, {false, true}},
        ClickRun{"ClockSetBackIsNotFast", {1000, 0, 100}, {false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellCommonFixture, FirstTestWithASmallClockIsNotFast) {
    // At 120 ms, plainly subtracting a last time of 0 would call the first tap fast.
    CommonUtils::SetTimeSource([] { return std::int64_t{120}; });
    EXPECT_FALSE(CommonUtils::isFastClick());
    EXPECT_TRUE(CommonUtils::isFastClick());
}

}  // namespace
