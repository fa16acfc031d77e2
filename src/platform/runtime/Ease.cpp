/*
 * Computes linear and quadratic easing as a pure function of clamped progress.
 */
#include "platform/runtime/Ease.h"

#include <algorithm>

// Clamping pins overshoot to the end value: t = 1.2 gives exactly 1.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    // Reached only by values outside the enumerators, which ease linearly.
    return t;
}
