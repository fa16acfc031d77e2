#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/texture/Texture2D.h"

// Inline pixel reads and writes on a texture's bytes for the engine's inner loops, with the
// texture's own rules: coordinates clamped to the nearest edge pixel, an RGB24 texture read with
// alpha 255 and written without alpha, floats rounded to bytes exactly as Color::ToColor32 does.
// The texture must not be resized while the accessor lives. PixelReader reads a const texture.
template <typename Byte>
class BasicPixelAccess {
public:
    using TextureRef = std::conditional_t<std::is_const_v<Byte>, const Texture2D&, Texture2D&>;

    explicit BasicPixelAccess(TextureRef texture)
        : data_(texture.data()),
          width_(texture.width()),
          height_(texture.height()),
          bpp_(texture.bytesPerPixel()) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    Color32 get(int x, int y) const {
        const Byte* p = data_ + offset(x, y);
        return {p[0], p[1], p[2], bpp_ == 4 ? p[3] : std::uint8_t{255}};
    }
    void set(int x, int y, Color32 c) requires(!std::is_const_v<Byte>) {
        Byte* p = data_ + offset(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        if (bpp_ == 4) p[3] = c.a;
    }
    // Every pixel to one colour.
    void fill(Color32 c) requires(!std::is_const_v<Byte>) {
        const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        for (std::size_t i = 0; i < count; ++i) {
            Byte* p = data_ + i * static_cast<std::size_t>(bpp_);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            if (bpp_ == 4) p[3] = c.a;
        }
    }

    // The same bytes as Color::ToColor32: the channel scaled in float, rounded half away from zero.
    static std::uint8_t toByte(float v) {
        const float scaled = (v >= 0.0f ? std::min(v, 1.0f) : 0.0f) * 255.0f;  // NaN reads as 0
        // Truncation is the floor here, the value being non-negative.
        return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
    }
    static Color32 toBytes(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
    static Color toColor(Color32 c) { return Color::FromColor32(c); }

private:
    std::size_t offset(int x, int y) const {
        const auto cx = static_cast<std::size_t>(std::clamp(x, 0, width_ - 1));
        const auto cy = static_cast<std::size_t>(std::clamp(y, 0, height_ - 1));
        return (cy * static_cast<std::size_t>(width_) + cx) * static_cast<std::size_t>(bpp_);
    }

    Byte* data_;
    int width_;
    int height_;
    int bpp_;
};

using PixelAccess = BasicPixelAccess<std::uint8_t>;
using PixelReader = BasicPixelAccess<const std::uint8_t>;
