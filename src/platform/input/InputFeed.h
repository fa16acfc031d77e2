#pragma once

#include <functional>

#include "platform/input/KeyEvent.h"
#include "platform/math/MathTypes.h"

// Feeds Input from the window (or a test). Events are queued as they arrive; BeginFrame(), called
// once at the start of every frame, turns them into that frame's touches the way a phone engine
// reports them:
//  - a finger that touched down is Began in the first frame after it, at the touch-down position;
//  - later frames report Moved when its position changed since the previous frame, else
//    Stationary, with deltaPosition the movement since the previous frame (moves in between merge);
//  - a lifted finger is Ended (Canceled when cancelled) for one frame, then gone. A finger that
//    touches down and lifts between two frames is Began in one frame and Ended in the next, so
//    no tap is lost;
//  - a finger id that touches down again before its lift was reported ends the old touch as
//    Canceled first (the platform lost its lift).
// Positions are pixels, origin bottom-left, y up.
class InputFeed {
public:
    // A touch counts as a further tap (tapCount + 1) when it begins this soon after the previous
    // touch ended, this close to it.
    static constexpr double kMultiTapSeconds = 0.5;
    static constexpr float kMultiTapPixels = 40.0f;

    // `eventTime` is when the event arrived, in the frame clock's seconds (Touch::eventTime); a
    // negative one stands for the time of the frame that reports it.
    static void BeginTouch(int fingerId, Vector2 position, double eventTime = -1.0);
    static void MoveTouch(int fingerId, Vector2 position, double eventTime = -1.0);
    static void EndTouch(int fingerId, Vector2 position, double eventTime = -1.0);
    static void CancelTouch(int fingerId);
    // Cancels every finger that is down or about to be (the window lost focus).
    static void CancelAll();

    // The pointer position when no finger is down (a mouse hovering).
    static void SetPointerPosition(Vector2 position);
    // By default the pointer follows the first touch while a finger is down, as on a touch screen.
    static void SetPointerFollowsTouches(bool follow);
    // Buttons 0 (left), 1 (right), 2 (middle); other numbers are ignored.
    static void SetMouseButton(int button, bool down);

    // Key presses go straight to one handler, in the order they arrive (a key acts at once, like a
    // click). The handler returns true when it used the key; PushKey reports that, so the window
    // can keep a used key from its other receivers. Without a handler no key is used. The handler
    // is a registration, kept by Reset(). A press the handler did not use (and that is no repeat of
    // a held key) is reported by Input::GetKeyDown in the next frame.
    using KeyHandler = std::function<bool(const KeyEvent&)>;
    static void SetKeyHandler(KeyHandler handler);
    static bool hasKeyHandler();
    static bool PushKey(const KeyEvent& event);

    // Publishes the touches of the frame starting at `time` (seconds, the frame time).
    static void BeginFrame(double time);
    // True while a finger is down or an event (a touch or a key) waits for the next frame.
    static bool busy();
    // Forgets every touch, queued event and button, and clears what Input reports.
    static void Reset();

private:
    // Copies the frame's touches, pointer and buttons to Input.
    static void Publish();
};
