#include <gtest/gtest.h>

#include <vector>

#include "ShellCommonFixture.h"
#include "platform/runtime/FakeClock.h"
#include "common/CommonUtils.h"

namespace {

struct ClickRun {
    const char* name;
    double start;                 // seconds on the runtime clock at the first tap
    std::vector<double> offsets;  // seconds after the first tap
    std::vector<bool> fast;
};

void PrintTo(const ClickRun& c, std::ostream* os) {
    *os << c.name;
}

class FastClick : public ShellCommonFixture, public ::testing::WithParamInterface<ClickRun> {};

TEST_P(FastClick, EachTestRestartsTheWindow) {
    const ClickRun& run = GetParam();
    auto clock = std::make_shared<FakeClock>(run.start);
    Runtime::Reset(clock);
    for (std::size_t i = 0; i < run.offsets.size(); ++i) {
        clock->Set(run.start + run.offsets[i]);
        EXPECT_EQ(CommonUtils::isFastClick(), run.fast[i])
            << "tap " << i << " at +" << run.offsets[i] << " s";
        EXPECT_EQ(CommonUtils::lastClickTime, CommonUtils::NowMilliseconds());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FastClick,
    ::testing::Values(
        ClickRun{"FirstTapNeverFast", 0.0, {0.0}, {false}},
        ClickRun{"SecondTapAfterAFirstAtClockZero", 0.0, {0.0, 0.1}, {false, true}},
        ClickRun{"Boundary299IsFast", 5.0, {0.0, 0.299}, {false, true}},
        ClickRun{"Boundary300IsNotFast", 5.0, {0.0, 0.3}, {false, false}},
        ClickRun{"Boundary300FromAnUnevenStart", 0.7, {0.0, 0.3}, {false, false}},
        ClickRun{"RunOf200MsTapsAllIgnored", 1.0, {0.0, 0.2, 0.4, 0.6}, {false, true, true, true}},
        ClickRun{
            "AfterAGapAcceptedAgain", 1.0, {0.0, 0.2, 0.5, 0.799, 1.099}, {false, true, false, true, false}},
        ClickRun{"SameMillisecond", 2.0, {0.0, 0.0}, {false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

using FastClickClock = ShellCommonFixture;

TEST_F(FastClickClock, ReplacedByAnEarlierOneIsNotFast) {
    Runtime::Reset(std::make_shared<FakeClock>(10.0));
    EXPECT_FALSE(CommonUtils::isFastClick());
    auto clock = std::make_shared<FakeClock>(0.0);
    Runtime::Reset(clock);
    EXPECT_FALSE(CommonUtils::isFastClick());
    clock->Advance(0.1);
    EXPECT_TRUE(CommonUtils::isFastClick());
}

}  // namespace
