/*
 * Feeds touch, pointer and mouse events to InputFeed and checks what Input then reports. Events
 * collect between frames, BeginFrame(time) turns them into that frame's state, and the Input
 * getters read it until the next call. The phase table lists events and expected touches frame by
 * frame, and apply() turns each listed event into a feed call. The feed is shared by all tests in
 * the program, so each fixture resets it before and after.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"

namespace {

enum class Op { Begin, Move, End, Cancel, CancelAll };

// One event of the table. The position may be left out for Cancel and CancelAll, and CancelAll
// ignores the finger too.
struct Step {
    Op op;
    int finger;
    Vector2 position{0.0f};
};

// One reported touch. The test compares by index, so the order within a frame matters as well as
// the values.
struct Expected {
    int finger;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// Events that arrive before one frame, and the touches that frame must report.
struct Frame {
    std::vector<Step> events;
    std::vector<Expected> touches;
};

struct PhaseCase {
    std::string name;
    std::vector<Frame> frames;
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

// Passes no arrival time, so the table covers phases, positions and deltas; event times have their
// own test.
void apply(const Step& s) {
    switch (s.op) {
        case Op::Begin:
            InputFeed::BeginTouch(s.finger, s.position);
            break;
        case Op::Move:
            InputFeed::MoveTouch(s.finger, s.position);
            break;
        case Op::End:
            InputFeed::EndTouch(s.finger, s.position);
            break;
        case Op::Cancel:
            InputFeed::CancelTouch(s.finger);
            break;
        case Op::CancelAll:
            InputFeed::CancelAll();
            break;
    }
}

// The steps between these points differ, so a wrong starting point shows in the delta: A to B is
// (10, 5), B to C is (20, 10) and A to C is (30, 15).
const Vector2 kA{100, 200};
const Vector2 kB{110, 205};
const Vector2 kC{130, 215};
const Vector2 kZero{0, 0};

// Each row is a name and its frames, each frame its events and then the touches expected after
// them. A delta runs from the position last reported, not from the last event: moves to B and C in
// one frame give C - A, (30, 15), and a move to B and back to A gives Stationary.
std::vector<PhaseCase> phaseCases() {
    using enum TouchPhase;
    // A finger reports one phase per frame, so what does not fit waits. Down and up in one frame
    // give Began, then Ended a frame later; down at A with a move to B gives Began at A, then
    // Moved by B - A. If an id goes down again while its old touch is still held or just lifted,
    // the old one reports Canceled or Ended first and the new one begins a frame later.
    return {
        {"DownStillMoveLift",
         {{{{Op::Begin, 0, kA}}, {{0, Began, kA, kZero}}},
          {{}, {{0, Stationary, kA, kZero}}},
          {{{Op::Move, 0, kB}}, {{0, Moved, kB, kB - kA}}},
          {{{Op::End, 0, kB}}, {{0, Ended, kB, kZero}}},
          {{}, {}}}},
        {"MovesBetweenFramesMerge",
         {{{{Op::Begin, 0, kA}}, {{0, Began, kA, kZero}}},
          {{{Op::Move, 0, kB}, {Op::Move, 0, kC}}, {{0, Moved, kC, kC - kA}}}}},
        {"MoveBackToSamePlaceIsStationary",
         {{{{Op::Begin, 0, kA}}, {{0, Began, kA, kZero}}},
          {{{Op::Move, 0, kB}, {Op::Move, 0, kA}}, {{0, Stationary, kA, kZero}}}}},
        {"TapWithinOneFrameIsNotLost",
         {{{{Op::Begin, 0, kA}, {Op::End, 0, kA}}, {{0, Began, kA, kZero}}},
          {{}, {{0, Ended, kA, kZero}}},
          {{}, {}}}},
        {"LiftCarriesItsLastMovement",
         {{{{Op::Begin, 0, kA}}, {{0, Began, kA, kZero}}},
          {{{Op::Move, 0, kB}, {Op::End, 0, kC}}, {{0, Ended, kC, kC - kA}}}}},
        {"BeganStaysAtTouchDownPosition",
         {{{{Op::Begin, 0, kA}, {Op::Move, 0, kB}}, {{0, Began, kA, kZero}}},
          {{}, {{0, Moved, kB, kB - kA}}}}},
        {"CancelReportsOnceThenGone",
         {{{{Op::Begin, 3, kA}}, {{3, Began, kA, kZero}}},
          {{{Op::Cancel, 3}}, {{3, Canceled, kA, kZero}}},
          {{}, {}}}},
        {"TwoFingersKeepBeginOrder",
         {{{{Op::Begin, 5, kA}, {Op::Begin, 2, kB}}, {{5, Began, kA, kZero}, {2, Began, kB, kZero}}},
          {{{Op::Move, 2, kC}}, {{5, Stationary, kA, kZero}, {2, Moved, kC, kC - kB}}},
          {{{Op::End, 5, kA}}, {{5, Ended, kA, kZero}, {2, Stationary, kC, kZero}}},
          {{}, {{2, Stationary, kC, kZero}}}}},
        {"EventsWithoutTouchDownAreDropped", {{{{Op::Move, 1, kA}, {Op::End, 1, kB}}, {}}, {{}, {}}}},
        {"SameIdDownAgainCancelsOldTouch",
         {{{{Op::Begin, 0, kA}}, {{0, Began, kA, kZero}}},
          {{{Op::Begin, 0, kC}}, {{0, Canceled, kA, kZero}}},
          {{}, {{0, Began, kC, kZero}}}}},
        {"QuickSecondTapOfSameIdWaitsForItsFrame",
         {{{{Op::Begin, 0, kA}}, {{0, Began, kA, kZero}}},
          {{{Op::End, 0, kA}, {Op::Begin, 0, kB}}, {{0, Ended, kA, kZero}}},
          {{}, {{0, Began, kB, kZero}}}}},
        {"CancelAllEndsHeldAndDropsPending",
         {{{{Op::Begin, 0, kA}}, {{0, Began, kA, kZero}}},
          {{{Op::Begin, 1, kB}, {Op::CancelAll, 0}}, {{0, Canceled, kA, kZero}}},
          {{}, {}}}},
    };
}

class PhaseSequence : public ::testing::TestWithParam<PhaseCase> {
protected:
    void SetUp() override { InputFeed::Reset(); }
    void TearDown() override { InputFeed::Reset(); }
};

TEST_P(PhaseSequence, ReportsPhasesPositionsAndDeltas) {
    const PhaseCase& c = GetParam();
    double time = 0.0;
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
        // All of a frame's events go in before BeginFrame, since they are reported by the frame
        // that follows them.
        for (const Step& s : c.frames[f].events) apply(s);
        InputFeed::BeginFrame(time);
        time += 0.02;
        const auto& expected = c.frames[f].touches;
        // Stops the test on a wrong count, because the loop below would then read touches that do
        // not exist. A frame with no expected touches must report 0.
        ASSERT_EQ(Input::touchCount(), static_cast<int>(expected.size())) << "frame " << f;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The argument is the position in this frame's list, not the finger's id; the id is
            // checked separately.
            const Touch t = Input::GetTouch(static_cast<int>(i));
            SCOPED_TRACE("frame " + std::to_string(f) + " touch " + std::to_string(i));
            EXPECT_EQ(t.fingerId, expected[i].finger);
            EXPECT_EQ(t.phase, expected[i].phase);
            EXPECT_EQ(t.position, expected[i].position);
            EXPECT_EQ(t.deltaPosition, expected[i].delta);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Input, PhaseSequence, ::testing::ValuesIn(phaseCases()),
                         [](const auto& info) { return info.param.name; });

class InputFeedTest : public ::testing::Test {
protected:
    void SetUp() override { InputFeed::Reset(); }
    void TearDown() override { InputFeed::Reset(); }
};

TEST_F(InputFeedTest, DeltaTimeCountsFromTheLastChange) {
    InputFeed::BeginTouch(0, kA);
    InputFeed::BeginFrame(1.0);
    InputFeed::BeginFrame(1.25);  // still
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0.25f);
    InputFeed::MoveTouch(0, kB);
    InputFeed::BeginFrame(1.5);
    // The still frame at 1.25 did not restart the count, so the move at 1.5 reports 1.5 - 1.0 =
    // 0.5. That move does restart it, so the next one reports 1.6 - 1.5.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0.5f);
    InputFeed::MoveTouch(0, kC);
    InputFeed::BeginFrame(1.6);
    // 1.6 and 1.5 do not differ by exactly 0.1 in binary, hence the tolerance.
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 0.1f, 1e-6);
}

// Each phase reports when its event arrived, however late the frame that reports it (merged moves
// the last one's time); without an arrival time, and while the finger is still, the frame's time.
TEST_F(InputFeedTest, EachPhaseReportsWhenItsEventArrived) {
    // The third argument is the arrival time, kept apart from the frame times so that the two
    // cannot be confused: 0.50 here against a frame at 0.80.
    InputFeed::BeginTouch(0, kA, 0.50);
    InputFeed::BeginFrame(0.80);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).eventTime, 0.50);
    InputFeed::MoveTouch(0, kB, 0.90);
    InputFeed::MoveTouch(0, kC, 0.95);
    InputFeed::BeginFrame(1.30);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).eventTime, 0.95);
    InputFeed::BeginFrame(1.40);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).eventTime, 1.40);
    InputFeed::EndTouch(0, kC, 1.45);
    InputFeed::BeginFrame(1.80);
    ASSERT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).eventTime, 1.45);

    InputFeed::BeginTouch(1, kA);
    InputFeed::BeginFrame(2.50);
    // Finger 0 reported Ended in the frame before and is gone, so finger 1 is now at index 0.
    ASSERT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).eventTime, 2.50);
    InputFeed::EndTouch(1, kA);
    InputFeed::BeginFrame(2.75);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).eventTime, 2.75);
}

// A second tap after a first one at kA. secondStart is the time of the frame that reports it, as
// the test passes no arrival time.
struct TapCase {
    std::string name;
    double secondStart;
    Vector2 secondPosition;
    int expectedTapCount;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class TapCount : public ::testing::TestWithParam<TapCase> {
protected:
    void SetUp() override { InputFeed::Reset(); }
    void TearDown() override { InputFeed::Reset(); }
};

TEST_P(TapCount, CountsQuickNearbyTaps) {
    const TapCase& c = GetParam();
    InputFeed::BeginTouch(0, kA);
    InputFeed::BeginFrame(0.0);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    InputFeed::EndTouch(0, kA);
    InputFeed::BeginFrame(0.1);  // Ended at 0.1
    InputFeed::BeginFrame(0.12);
    // Another finger id than the first tap's, so a count of 2 shows that taps are matched by time
    // and place, not by id.
    InputFeed::BeginTouch(4, c.secondPosition);
    InputFeed::BeginFrame(c.secondStart);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.expectedTapCount);
}

// The first tap ended at 0.1, so the second follows after 0.2 or 0.51 seconds. kB lies about 11
// units from kA, and (200, 200) lies 100 away.
INSTANTIATE_TEST_SUITE_P(Input, TapCount,
                         ::testing::Values(TapCase{"QuickAndNear", 0.3, kB, 2},
                                           TapCase{"TooLate", 0.61, kB, 1},
                                           TapCase{"TooFar", 0.3, Vector2(200, 200), 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(InputFeedTest, PointerFollowsFirstTouchOnlyWhileDown) {
    InputFeed::SetPointerPosition(Vector2(5, 6));
    InputFeed::BeginFrame(0.0);
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    InputFeed::BeginTouch(1, kA);
    InputFeed::BeginTouch(2, kB);
    InputFeed::BeginFrame(0.1);
    // Two fingers are down and the pointer takes the place of the one that began first, not the
    // latest.
    EXPECT_EQ(Input::mousePosition(), Vector3(kA, 0));
    InputFeed::EndTouch(1, kA);
    InputFeed::EndTouch(2, kB);
    InputFeed::BeginFrame(0.2);
    // The frame at 0.2 still reports both fingers as Ended; only this one has no touches, and the
    // pointer returns to the position set at the start.
    InputFeed::BeginFrame(0.3);
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));

    InputFeed::SetPointerFollowsTouches(false);
    InputFeed::BeginTouch(1, kC);
    InputFeed::BeginFrame(0.4);
    // With following switched off, a finger down at kC leaves the pointer where it was.
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
}

TEST_F(InputFeedTest, MouseButtonsReportPressAndReleaseForOneFrame) {
    InputFeed::SetMouseButton(0, true);
    InputFeed::BeginFrame(0.0);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // No event came in between, so the button still counts as held while the press edge is gone.
    InputFeed::BeginFrame(0.1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    InputFeed::SetMouseButton(0, false);
    InputFeed::BeginFrame(0.2);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A click between two frames still shows both edges.
    InputFeed::SetMouseButton(1, true);
    InputFeed::SetMouseButton(1, false);
    InputFeed::BeginFrame(0.3);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    // Both edges show in the same frame, but the held state is the final one, so code that looks
    // only at GetMouseButton misses such a click.
    EXPECT_FALSE(Input::GetMouseButton(1));
    // Buttons out of range are neither fed nor reported.
    InputFeed::SetMouseButton(7, true);
    InputFeed::BeginFrame(0.4);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputFeedTest, TouchOutOfRangeIsHarmless) {
    InputFeed::BeginTouch(0, kA);
    InputFeed::BeginFrame(0.0);
    // With one touch only index 0 is valid, and 1 is the first index past the end. A bad index
    // gives a touch with finger -1 and phase Canceled, so a caller can recognise it.
    for (int index : {-1, 1, 99}) {
        const Touch t = Input::GetTouch(index);
        EXPECT_EQ(t.fingerId, -1) << index;
        EXPECT_EQ(t.phase, TouchPhase::Canceled) << index;
    }
}

TEST_F(InputFeedTest, BusyWhileAFingerIsDownOrQueued) {
    EXPECT_FALSE(InputFeed::busy());
    InputFeed::BeginTouch(0, kA);
    // The touch is only queued here, as no frame has begun since, and that already counts as busy.
    EXPECT_TRUE(InputFeed::busy());
    InputFeed::BeginFrame(0.0);
    InputFeed::EndTouch(0, kA);
    InputFeed::BeginFrame(0.1);
    EXPECT_TRUE(InputFeed::busy());  // Ended is still being reported
    InputFeed::BeginFrame(0.2);
    // The frame after the one that reported Ended drops the touch, and only then is the feed idle.
    EXPECT_FALSE(InputFeed::busy());
}

}  // namespace
