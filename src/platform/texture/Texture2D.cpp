/*
 * Keeps an image as one byte array and converts between it and colour values. The Color methods go
 * through their Color32 counterparts, and single-pixel access finds its bytes through offset().
 * Writes change only the bytes; revision() compares them with its kept copy once the change count
 * has moved.
 */
#include "platform/texture/Texture2D.h"

#include <algorithm>

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format) {
    // A negative size has become 0 by now, which leaves the array empty; the single-pixel methods
    // test for that.
    bytes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                      static_cast<std::size_t>(bytesPerPixel()),
                  0);
}

// Needs a non-empty image: a width or height of 0 would give std::clamp an upper bound of -1,
// below its lower one, which is undefined. In an RGB24 image 4 pixels wide, (9, 1) clamps to (3,
// 1) and gives (1 * 4 + 3) * 3 = 21.
std::size_t Texture2D::offset(int x, int y) const {
    const auto cx = static_cast<std::size_t>(std::clamp(x, 0, width_ - 1));
    const auto cy = static_cast<std::size_t>(std::clamp(y, 0, height_ - 1));
    return (cy * static_cast<std::size_t>(width_) + cx) * static_cast<std::size_t>(bytesPerPixel());
}

std::uint64_t Texture2D::revision() const {
    if (checkedCount_ == changeCount_) return revision_;
    checkedCount_ = changeCount_;
    // The kept copy starts empty, so the first check after an Apply() moves a non-empty texture to
    // revision 1 even if its pixels are still zero.
    if (revisedBytes_ != bytes_) {
        revisedBytes_ = bytes_;
        ++revision_;
    }
    return revision_;
}

Color Texture2D::GetPixel(int x, int y) const {
    return Color::FromColor32(GetPixel32(x, y));
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, color.ToColor32());
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (bytes_.empty()) return {};
    const std::uint8_t* p = bytes_.data() + offset(x, y);
    if (format_ == TextureFormat::RGB24) return {p[0], p[1], p[2], 255};
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (bytes_.empty()) return;
    std::uint8_t* p = bytes_.data() + offset(x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    // An RGB24 pixel has no fourth byte; writing one would overwrite the next pixel's red.
    if (format_ == TextureFormat::RGBA32) p[3] = color.a;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    const int bpp = bytesPerPixel();
    for (std::size_t i = 0; i < bytes_.size(); i += static_cast<std::size_t>(bpp)) {
        const std::uint8_t* p = bytes_.data() + i;
        pixels.push_back({p[0], p[1], p[2], bpp == 4 ? p[3] : std::uint8_t{255}});
    }
    return pixels;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> pixels;
    for (const Color32& c : GetPixels32()) pixels.push_back(Color::FromColor32(c));
    return pixels;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // The loop below is bounded by the list, so a longer one would write past the image.
    if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) return false;
    const auto bpp = static_cast<std::size_t>(bytesPerPixel());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint8_t* p = bytes_.data() + i * bpp;
        p[0] = pixels[i].r;
        p[1] = pixels[i].g;
        p[2] = pixels[i].b;
        if (bpp == 4) p[3] = pixels[i].a;
    }
    return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    std::vector<Color32> bytes;
    bytes.reserve(pixels.size());
    for (const Color& c : pixels) bytes.push_back(c.ToColor32());
    return SetPixels32(bytes);
}
