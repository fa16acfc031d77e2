/*
 * Checks how mouse and touch events are turned into per-frame lists of finger steps. Events go
 * into a mapper in any number, and each TakeFrame() hands out the steps of one frame, so the tests
 * compare whole sequences of frames. Plain presses become one finger, wheel turns and right drags
 * become two, and real touches are given small finger numbers. The last test feeds the steps on
 * into the input model and reads the touches back from there.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/render/PointerTouchMapper.h"

namespace {

using Frames = std::vector<std::vector<TouchOp>>;

// Takes frames until the mapper has nothing left to report. A finger still held keeps busy() true
// for good, so the loop gives up after 21 frames, and a test that expected fewer fails instead of
// hanging.
Frames Drain(PointerTouchMapper& mapper) {
    Frames frames;
    while (mapper.busy()) {
        frames.push_back(mapper.TakeFrame());
        if (frames.size() > 20) break;
    }
    return frames;
}

// Builds an expected step without a time, which leaves that member at its default; the tests
// comparing whole steps set no clock on the mapper.
TouchOp Op(TouchAction action, int finger, float x, float y) {
    return TouchOp{action, finger, Vector2(x, y)};
}

// Both events arrive before the first frame is taken, yet they must not share a frame: the press
// comes out first and the release waits for the next one.
TEST(PointerTouchMapperTest, AClickIsFingerZeroDownInOneFrameAndUpInTheNext) {
    PointerTouchMapper mapper;
    mapper.LeftPress({10, 20});
    mapper.LeftRelease({10, 20});
    const Frames frames = Drain(mapper);
    const Frames expected = {{Op(TouchAction::Begin, 0, 10, 20)}, {Op(TouchAction::End, 0, 10, 20)}};
    EXPECT_EQ(frames, expected);
    EXPECT_FALSE(mapper.busy());
}

// With a clock, every step carries when its pointer event arrived, also when the step is handed
// out frames later: a click pressed and released within 0.05 s says so in its two frames.
TEST(PointerTouchMapperTest, StepsCarryTheTimeTheirEventArrived) {
    PointerTouchMapper mapper;
    double now = 1.0;
    // The clock reads the local variable by reference, so assigning to it moves the mapper's time.
    mapper.SetClock([&now] { return now; });
    mapper.LeftPress({10, 20});
    now = 1.05;
    mapper.LeftRelease({10, 20});
    // Far later than both events: if the steps were stamped when handed out, both would say 9.0
    // instead of 1.0 and 1.05.
    now = 9.0;
    const Frames frames = Drain(mapper);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_DOUBLE_EQ(frames[0].at(0).time, 1.0);
    EXPECT_DOUBLE_EQ(frames[1].at(0).time, 1.05);
}

TEST(PointerTouchMapperTest, MovesBetweenTwoFramesMergeIntoTheLatestPosition) {
    PointerTouchMapper mapper;
    mapper.LeftPress({0, 0});
    EXPECT_EQ(mapper.TakeFrame(), std::vector<TouchOp>{Op(TouchAction::Begin, 0, 0, 0)});
    mapper.PointerMove({5, 1});
    mapper.PointerMove({9, 2});
    mapper.PointerMove({12, 3});
    EXPECT_EQ(mapper.TakeFrame(), std::vector<TouchOp>{Op(TouchAction::Move, 0, 12, 3)});
    // The merged move was handed out already, so a finger that rests gives an empty frame, though
    // it is still down.
    EXPECT_TRUE(mapper.TakeFrame().empty());
    EXPECT_TRUE(mapper.busy()) << "a held finger keeps the frames coming";
    mapper.LeftRelease({12, 3});
    EXPECT_EQ(mapper.TakeFrame(), std::vector<TouchOp>{Op(TouchAction::End, 0, 12, 3)});
}

TEST(PointerTouchMapperTest, HoveringWithoutAButtonMakesNoTouch) {
    PointerTouchMapper mapper;
    mapper.PointerMove({40, 40});
    mapper.LeftRelease({40, 40});  // a release whose press went to the UI
    EXPECT_FALSE(mapper.busy());
    EXPECT_TRUE(mapper.TakeFrame().empty());
}

// A wheel turn and the distance between the two fingers that it must end with.
struct WheelCase {
    float notches;
    float finalDistance;  // at a device pixel ratio of 2
};

TEST(PointerTouchMapperTest, AWheelTurnIsATwoFingerPinchAroundThePointer) {
    const float ratio = 2.0f;
    // Distances scale with the device pixel ratio, so at a ratio of 2 both the starting spread and
    // the step per notch are doubled.
    const float start = PointerTouchMapper::kGestureSpread * ratio;
    const float step = PointerTouchMapper::kPinchPerNotch * ratio;
    const WheelCase cases[] = {
        {1.0f, start + step},
        {-1.0f, start - step},
        {0.5f, start + step * 0.5f},
        {-10.0f, 8.0f * ratio},  // never closer than a few pixels
    };
    const Vector2 centre(300, 500);
    for (const auto& c : cases) {
        PointerTouchMapper mapper(ratio);
        mapper.Wheel(centre, c.notches);
        const Frames frames = Drain(mapper);
        // One wheel turn makes a complete gesture of three frames: both fingers down, one move,
        // both up.
        ASSERT_EQ(frames.size(), 3u) << c.notches;
        const TouchAction phases[] = {TouchAction::Begin, TouchAction::Move, TouchAction::End};
        for (int f = 0; f < 3; ++f) {
            ASSERT_EQ(frames[f].size(), 2u);
            EXPECT_EQ(frames[f][0].action, phases[f]);
            EXPECT_EQ(frames[f][1].action, phases[f]);
            // The fingers move symmetrically, so their midpoint stays on the pointer in every
            // phase, including the one where the distance is held at its minimum.
            const Vector2 mid = (frames[f][0].position + frames[f][1].position) * 0.5f;
            EXPECT_FLOAT_EQ(mid.x, centre.x);
            EXPECT_FLOAT_EQ(mid.y, centre.y);
        }
        EXPECT_FLOAT_EQ(glm::distance(frames[0][0].position, frames[0][1].position), start);
        EXPECT_FLOAT_EQ(glm::distance(frames[1][0].position, frames[1][1].position), c.finalDistance)
            << c.notches;
    }
}

TEST(PointerTouchMapperTest, FurtherWheelTurnsContinueTheSamePinch) {
    PointerTouchMapper mapper;
    mapper.Wheel({100, 100}, 1.0f);
    // Taking this frame puts the fingers down while the first notch is still to be moved.
    ASSERT_EQ(mapper.TakeFrame().size(), 2u);  // both fingers down
    mapper.Wheel({100, 100}, 1.0f);
    mapper.Wheel({100, 100}, 1.0f);
    const Frames rest = Drain(mapper);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0][0].action, TouchAction::Move);
    // All three notches land in the single Move frame: the one from before the fingers went down
    // plus the two that came after. The default ratio leaves the constants unscaled.
    const float expected = PointerTouchMapper::kGestureSpread + 3 * PointerTouchMapper::kPinchPerNotch;
    EXPECT_FLOAT_EQ(glm::distance(rest[0][0].position, rest[0][1].position), expected);
    EXPECT_EQ(rest[1][0].action, TouchAction::End);
    EXPECT_FALSE(mapper.pinching());
}

TEST(PointerTouchMapperTest, ARightDragIsTwoFingersMovingTogether) {
    PointerTouchMapper mapper;
    mapper.RightPress({200, 200});
    const auto down = mapper.TakeFrame();
    ASSERT_EQ(down.size(), 2u);
    mapper.PointerMove({230, 190});
    const auto moved = mapper.TakeFrame();
    ASSERT_EQ(moved.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(moved[i].action, TouchAction::Move);
        // Both fingers shift by the pointer's own movement, from (200, 200) to (230, 190), so
        // their distance stays the same and no pinch results.
        EXPECT_EQ(moved[i].position - down[i].position, Vector2(30, -10));
    }
    mapper.RightRelease({230, 190});
    const auto up = mapper.TakeFrame();
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].action, TouchAction::End);
    EXPECT_FALSE(mapper.busy());
}

// While the left button holds its finger, a right press and a wheel turn add nothing: the frame
// has just the one Begin.
TEST(PointerTouchMapperTest, OneMouseGestureAtATime) {
    PointerTouchMapper mapper;
    mapper.LeftPress({1, 1});
    mapper.RightPress({1, 1});
    mapper.Wheel({1, 1}, 1.0f);
    const auto frame = mapper.TakeFrame();
    EXPECT_EQ(frame, std::vector<TouchOp>{Op(TouchAction::Begin, 0, 1, 1)});
}

TEST(PointerTouchMapperTest, RealTouchesTakeTheLowestFreeFingers) {
    PointerTouchMapper mapper;
    mapper.TouchBegin(1001, {1, 1});
    mapper.TouchBegin(1002, {2, 2});
    EXPECT_EQ(mapper.TakeFrame(),
              (std::vector<TouchOp>{Op(TouchAction::Begin, 0, 1, 1), Op(TouchAction::Begin, 1, 2, 2)}));
    // Lifting the first touch frees finger 0, while the second keeps finger 1. The frame taken
    // next hands out that End before a new touch arrives.
    mapper.TouchEnd(1001, {1, 1});
    mapper.TakeFrame();
    mapper.TouchBegin(1003, {3, 3});
    mapper.TouchCancel(1002);
    // The new touch gets the freed finger 0 rather than 2. The cancel carries no position of its
    // own, so it is reported at the touch's last one, (2, 2).
    EXPECT_EQ(mapper.TakeFrame(),
              (std::vector<TouchOp>{Op(TouchAction::Begin, 0, 3, 3), Op(TouchAction::Cancel, 1, 2, 2)}));
}

TEST(PointerTouchMapperTest, CancelAllLiftsEveryFingerOnce) {
    PointerTouchMapper mapper;
    mapper.LeftPress({5, 5});
    mapper.TakeFrame();
    mapper.PointerMove({6, 6});
    mapper.CancelAll();
    const Frames frames = Drain(mapper);
    // The move still waiting is delivered first and the cancel follows in a frame of its own, at
    // the moved position.
    const Frames expected = {{Op(TouchAction::Move, 0, 6, 6)}, {Op(TouchAction::Cancel, 0, 6, 6)}};
    EXPECT_EQ(frames, expected);
    // The button's real release comes after its finger was already cancelled and must not lift it
    // a second time.
    mapper.LeftRelease({6, 6});
    EXPECT_FALSE(mapper.busy());
}

// The pinch as the touch model reports it: two touches that begin, then move apart (their
// movements point in opposite directions, which the gesture recogniser reads as a pinch), then end.
TEST(PointerTouchMapperTest, TheTouchModelSeesThePinchPhasesAndOppositeMovements) {
    // The input model is shared static state, so it is emptied before the test and again at the
    // end to keep touches from reaching other tests.
    InputFeed::Reset();
    PointerTouchMapper mapper;
    mapper.Wheel({360, 640}, 1.0f);
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    double time = 0;
    for (TouchPhase phase : expected) {
        for (const TouchOp& op : mapper.TakeFrame()) {
            if (op.action == TouchAction::Begin) InputFeed::BeginTouch(op.fingerId, op.position);
            if (op.action == TouchAction::Move) InputFeed::MoveTouch(op.fingerId, op.position);
            if (op.action == TouchAction::End) InputFeed::EndTouch(op.fingerId, op.position);
        }
        // The steps are fed in before the frame begins, and the touches are read after it, so each
        // pass sees the phase of exactly one mapper frame.
        InputFeed::BeginFrame(time += 0.016);
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(1).phase, phase);
        if (phase == TouchPhase::Moved) {
            const Vector2 a = Input::GetTouch(0).deltaPosition;
            const Vector2 b = Input::GetTouch(1).deltaPosition;
            // A negative dot product of the two directions means they point more than 90 degrees
            // apart.
            EXPECT_LT(glm::dot(glm::normalize(a), glm::normalize(b)), 0.0f);
        }
    }
    InputFeed::Reset();
}

}  // namespace
