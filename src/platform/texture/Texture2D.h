#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };

// A CPU-side image with the origin at the bottom-left pixel. Pixel writes only touch memory;
// Apply() bumps a change counter, and revision() moves when the applied pixels really differ from
// what they were, which is what the renderer and the views watch to upload at most once per frame.
// Coordinates outside the image are clamped to the nearest edge pixel for reads and writes,
// so a hit exactly on the far edge (u = 1) lands on the last column, never outside.
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 3; }

    FilterMode filterMode() const { return filter_; }
    void setFilterMode(FilterMode mode) { filter_ = mode; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);

    // Whole image, row by row from the bottom row up. An RGB24 texture reads with alpha 255.
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    // Sizes must match width * height; a wrong size is ignored and returns false.
    bool SetPixels32(const std::vector<Color32>& pixels);
    bool SetPixels(const std::vector<Color>& pixels);

    // Tightly packed rows from the bottom up, bytesPerPixel() bytes a pixel.
    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* data() { return bytes_.data(); }
    std::size_t byteSize() const { return bytes_.size(); }

    void Apply() { ++changeCount_; }
    std::uint64_t changeCount() const { return changeCount_; }
    // Moves only when, after an Apply(), the pixels differ from those of the last revision: writing
    // a texel's own colour is no change. The first call after an Apply compares the pixels with a
    // copy kept from the last revision; further calls cost nothing until the next Apply.
    std::uint64_t revision() const;

private:
    std::size_t offset(int x, int y) const;

    int width_;
    int height_;
    TextureFormat format_;
    FilterMode filter_ = FilterMode::Point;
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t changeCount_ = 0;
    // What revision() last saw: the change count it checked and the pixels of its revision.
    mutable std::uint64_t checkedCount_ = 0;
    mutable std::uint64_t revision_ = 0;
    mutable std::vector<std::uint8_t> revisedBytes_;
};
