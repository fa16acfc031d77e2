/*
 * Holds colours as floats or bytes and converts between the two. Packing clamps and rounds each
 * channel through ToByte and unpacking divides by 255, so a byte taken to float and back keeps its
 * value.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// A colour as four floats 0..1 (the painting engine's unit) and as four bytes (the file's unit).
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    // Clamps before scaling: 1.2 gives 255, and 0.5 gives lround(127.5) = 128.
    static std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    Color32 ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
    static Color FromColor32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
};
