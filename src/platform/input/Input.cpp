/*
 * Answers each input query from one shared FrameState, made on the first call of frame() and
 * filled by InputFeed; the queries only read it.
 */
#include "platform/input/Input.h"

Input::FrameState& Input::frame() {
    static FrameState state;
    return state;
}

int Input::touchCount() {
    return static_cast<int>(frame().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = frame().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return frame().touches;
}

Vector3 Input::mousePosition() {
    return Vector3(frame().pointer, 0.0f);
}

bool Input::GetMouseButton(int button) {
    // ValidButton has to come first: it keeps an index such as 3 or -1 from reaching the array,
    // and the answer is then false.
    return ValidButton(button) && frame().held[button];
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && frame().pressed[button];
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && frame().released[button];
}

bool Input::GetKeyDown(KeyCode key) {
    return frame().keysDown.count(key) != 0;
}

bool Input::anyKeyDown() {
    return !frame().keysDown.empty();
}

bool Input::ValidButton(int button) {
    return button >= 0 && button < kButtonCount;
}
