#pragma once

#include "platform/input/TouchPhase.h"
#include "platform/math/MathTypes.h"

// One finger as seen in the current frame. Positions are pixels with the origin at the
// bottom-left of the window, y up.
struct Touch {
    int fingerId = -1;
    Vector2 position{0.0f};
    // Movement since the previous frame, in pixels (zero in the frame the touch began).
    Vector2 deltaPosition{0.0f};
    // Seconds since the touch last changed (began or moved).
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Canceled;
    // 1 for a single tap, 2 when this touch began quickly after the previous one ended nearby, ...
    int tapCount = 1;
    // When the event this frame reports arrived (the touch-down for Began, the lift for Ended), in
    // the frame clock's seconds; the frame's time where the feed had no arrival time. A quick tap
    // stays quick in a slow frame: the lift and the touch-down are this far apart, however long
    // the frames between them took.
    double eventTime = 0.0;
};
