/*
 * Makes brightness variants of a colour by going to HSV, drawing a new value in points of 0 to 100
 * and converting back. Outside the draw, hue, saturation and value are fractions of 0 to 1.
 */
#include "engine/MosaicColor.h"

#include <algorithm>
#include <cmath>

namespace {

struct Hsv {
    float h, s, v;
};

Hsv toHsv(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv hsv{0.0f, max > 0.0f ? delta / max : 0.0f, max};
    // Greys have no hue; leaving here with 0 also avoids dividing by zero.
    if (delta <= 0.0f) return hsv;
    float sector;
    if (max == c.r) {
        sector = (c.g - c.b) / delta;
    } else if (max == c.g) {
        sector = 2.0f + (c.b - c.r) / delta;
    } else {
        sector = 4.0f + (c.r - c.g) / delta;
    }
    hsv.h = sector / 6.0f;
    // Red 1, green 0, blue 0.5 gives sector -0.5 and hue -0.083, which becomes 0.917.
    if (hsv.h < 0.0f) hsv.h += 1.0f;
    return hsv;
}

Color fromHsv(const Hsv& hsv) {
    // Hue 1 is hue 0 again, so the sector stays within 0 to 5; 5 is the default case.
    const float h = (hsv.h >= 1.0f ? 0.0f : hsv.h) * 6.0f;
    const int sector = static_cast<int>(std::floor(h));
    const float f = h - static_cast<float>(sector);
    const float v = hsv.v;
    const float p = v * (1.0f - hsv.s);
    const float q = v * (1.0f - hsv.s * f);
    const float t = v * (1.0f - hsv.s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

}  // namespace

MosaicColor::MosaicColor() : random_(std::random_device{}()) {}

MosaicColor::MosaicColor(std::uint32_t seed) : random_(seed) {}

float MosaicColor::MinValue(float range, float value) {
    return std::clamp(value * 100.0f - range, 0.0f, 100.0f);
}

float MosaicColor::MaxValue(float range, float value) {
    return std::clamp(value * 100.0f + range, 0.0f, 100.0f);
}

float MosaicColor::uniformInclusive(float lo, float hi) {
    if (hi <= lo) return lo;
    // The distribution leaves out its upper end, so the bound moves up one float to let hi be
    // drawn; min catches anything rounded past it.
    std::uniform_real_distribution<float> distribution(lo, std::nextafter(hi, hi + 1.0f));
    return std::min(distribution(random_), hi);
}

Color MosaicColor::Variant(const Color& color, float range) {
    if (!(color.a > 0.0f)) return Color::Clear();
    Hsv hsv = toHsv(color);
    hsv.v = uniformInclusive(MinValue(range, hsv.v), MaxValue(range, hsv.v)) / 100.0f;
    return fromHsv(hsv);
}
