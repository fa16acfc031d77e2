/*
 * Stateless scalar arithmetic in layers: the interpolations limit their factor with Clamp01, and
 * the angle functions rest on Repeat, which wraps a value into one period.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The lower bound is applied last, so when min exceeds max the result is min.
float Mathf::Clamp(float value, float min, float max) {
    return std::max(min, std::min(max, value));
}

int Mathf::Clamp(int value, int min, int max) {
    return std::max(min, std::min(max, value));
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero below.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

bool Mathf::Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // Below a scale of about 0.95 the absolute floor (8 epsilon, about 9.5e-7) is the larger one
    // and decides.
    const float tolerance = std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Mathf::Repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    float r = std::fmod(t, length);
    if (r < 0.0f) r += length;
    // A tiny negative t can round up to exactly length.
    return r >= length || r == 0.0f ? 0.0f : r;  // -0 becomes 0 as well
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
