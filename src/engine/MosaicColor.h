#pragma once

#include <cstdint>
#include <random>

#include "platform/math/Color.h"

// The colours of the mosaic brush: random brightness variants of a colour with its hue and
// saturation kept. Each object draws from its own random sequence.
class MosaicColor {
public:
    // A sequence seeded from the system's random device.
    MosaicColor();
    // A sequence that is the same for the same seed.
    explicit MosaicColor(std::uint32_t seed);

    // A variant whose brightness (HSV value in points of 0..100) is drawn uniformly from
    // MinValue(range, v)..MaxValue(range, v), both ends included, alpha 1. A colour with alpha <= 0
    // gives (0, 0, 0, 0).
    Color Variant(const Color& color, float range);

    // value * 100 - range and value * 100 + range, clamped to 0..100.
    static float MinValue(float range, float value);
    static float MaxValue(float range, float value);

private:
    // Uniform in [lo, hi], both ends included.
    float uniformInclusive(float lo, float hi);

    std::mt19937 random_;
};
