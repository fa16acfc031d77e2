#pragma once

#include <string>

#include "platform/input/KeyCode.h"

// One key press as the window reports it: the key, the text it types (may be empty) and the
// modifiers held. `repeat` marks the presses a held key repeats.
struct KeyEvent {
    KeyCode key = KeyCode::None;
    std::string text;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool repeat = false;
};
