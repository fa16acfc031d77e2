#pragma once

#include <set>
#include <vector>

#include "platform/input/KeyCode.h"

#include "platform/input/Touch.h"
#include "platform/math/MathTypes.h"

// The touches and the pointer of the current frame, engine-style. The values change only when
// InputFeed::BeginFrame() runs at the start of a frame, so every behaviour of a frame sees the
// same touches.
class Input {
public:
    static int touchCount();
    // Touches in the order they began, the oldest first. An index out of range yields a touch
    // with fingerId -1 and phase Canceled rather than undefined behaviour.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The pointer in pixels (origin bottom-left, z = 0). While a finger is down it follows the
    // first touch, as on a touch screen.
    static Vector3 mousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle): held / pressed this frame / released this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // A key went down since the previous frame and no key handler used it (InputFeed::PushKey).
    static bool GetKeyDown(KeyCode key);
    static bool anyKeyDown();

private:
    friend class InputFeed;
    static constexpr int kButtonCount = 3;
    struct FrameState {
        std::vector<Touch> touches;
        Vector2 pointer{0.0f};
        bool held[kButtonCount] = {};
        bool pressed[kButtonCount] = {};
        bool released[kButtonCount] = {};
        std::set<KeyCode> keysDown;
    };
    static FrameState& frame();
    static bool ValidButton(int button);
};
