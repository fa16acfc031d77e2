/*
 * Holds one size for the whole process, created at first use; SetSize raises each side to at least
 * 1, so 0 x 600 is stored as 1 x 600.
 */
#include "platform/scene/Screen.h"

#include <algorithm>

namespace {
struct Size {
    int width = 720;
    int height = 1280;
};
Size& size() {
    static Size s;
    return s;
}
}  // namespace

int Screen::width() {
    return size().width;
}

int Screen::height() {
    return size().height;
}

void Screen::SetSize(int width, int height) {
    size() = {std::max(width, 1), std::max(height, 1)};
}
