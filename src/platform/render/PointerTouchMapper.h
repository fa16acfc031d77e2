#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/math/MathTypes.h"

enum class TouchAction { Begin, Move, End, Cancel };

// One change of one finger, positions in pixels with the origin at the bottom-left, y up.
struct TouchOp {
    TouchAction action = TouchAction::Begin;
    int fingerId = 0;
    Vector2 position{0.0f};
    // When the pointer event behind it arrived, on the mapper's clock; negative without a clock.
    double time = -1.0;
    friend bool operator==(const TouchOp&, const TouchOp&) = default;
};

// Turns the window's pointer events into the touches a phone would report, one step per finger
// and frame, so every touch shows Began, then Moved (or stays still), then Ended in later frames:
//  - real touch points pass through, each finger under the lowest free id;
//  - the left mouse button is finger 0;
//  - a wheel turn is a pinch: two fingers around the pointer that move apart (zoom in, the wheel
//    turned away from the user) or together over the next frames, then lift;
//  - a right-button drag is a pan: two fingers beside the pointer that move with it.
// Presses that start on the UI are never handed to the mapper; it sees only the view's touches.
class PointerTouchMapper {
public:
    static constexpr int kMouseFinger = 0;
    // Distance between the two fingers of a synthesized gesture when it starts, and the change of
    // that distance per wheel notch, in pixels at a device pixel ratio of 1.
    static constexpr float kGestureSpread = 160.0f;
    static constexpr float kPinchPerNotch = 60.0f;

    explicit PointerTouchMapper(float devicePixelRatio = 1.0f) : scale_(devicePixelRatio) {}
    void SetDevicePixelRatio(float ratio) { scale_ = ratio; }
    // Stamps every step with the time its event arrived (the frame clock's seconds), so a quick
    // click stays a tap however slowly the frames that report it are drawn.
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    void LeftPress(Vector2 position);
    void RightPress(Vector2 position);
    // Moves whatever the mouse holds (left touch or right-button pan).
    void PointerMove(Vector2 position);
    void LeftRelease(Vector2 position);
    void RightRelease(Vector2 position);
    // `notches` > 0 zooms in; one notch is a standard wheel step (fractions from touch pads).
    void Wheel(Vector2 position, float notches);

    // Real touch points, by the platform's point id.
    void TouchBegin(int pointId, Vector2 position);
    void TouchMove(int pointId, Vector2 position);
    void TouchEnd(int pointId, Vector2 position);
    void TouchCancel(int pointId);
    // Cancels every finger (the window lost focus or was hidden).
    void CancelAll();

    // The steps of this frame: for every finger with something queued, its next step; consecutive
    // moves of a finger are merged into its latest position.
    std::vector<TouchOp> TakeFrame();

    // A finger is down or a step is queued: the frame loop must keep producing frames.
    bool busy() const;
    bool leftHeld() const { return left_; }
    bool panning() const { return pan_; }
    bool pinching() const { return pinch_; }

private:
    void Queue(TouchAction action, int finger, Vector2 position);
    int FreeFinger() const;
    void EndPinch();
    float spread() const { return kGestureSpread * scale_; }

    float scale_;
    std::function<double()> clock_;
    std::map<int, std::deque<TouchOp>> queued_;
    std::map<int, Vector2> lastPosition_;
    std::map<int, int> pointFingers_;  // platform point id -> finger id
    std::vector<int> down_;            // fingers held (or about to be)
    bool left_ = false;
    bool pan_ = false;
    bool pinch_ = false;
    int gestureA_ = -1;
    int gestureB_ = -1;
    Vector2 panAnchor_{0.0f};
    Vector2 pinchCentre_{0.0f};
    float pinchDistance_ = 0.0f;
};
