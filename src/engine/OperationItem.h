#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"

// One undo step: the pixels it changed, each at most once.
struct OperationItem {
    // One changed pixel.
    struct Point {
        Vector2 pointXY{0.0f, 0.0f};  // whole numbers
        Color defaultColor;           // before the step
        Color drawColor;              // the last colour the step wrote to the pixel
        std::string partTag;          // body part painted on; for a mirrored pixel the mirror's box
    };

    std::vector<Point> pointList;
};
