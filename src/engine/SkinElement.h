#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/texture/Texture2D.h"

// One named rectangle of the skin texture, origin at the bottom-left. The layout tables hold it in
// 64-pixel units; scaled working copies hold pixels of the actual texture.
//
// The name is a view of text with static storage (the layout's own names), so copies never allocate.
class SkinElement {
public:
    constexpr SkinElement() = default;
    constexpr SkinElement(std::string_view name, int x, int y, int width, int height)
        : name_(name), x_(x), y_(y), width_(width), height_(height) {}

    constexpr std::string_view GetName() const { return name_; }
    constexpr int GetX() const { return x_; }
    constexpr int GetY() const { return y_; }
    constexpr int GetWidth() const { return width_; }
    constexpr int GetHeigth() const { return height_; }

    // The same rectangle with every value multiplied by ratio.
    constexpr SkinElement Scaled(int ratio) const {
        return {name_, x_ * ratio, y_ * ratio, width_ * ratio, height_ * ratio};
    }
    // True when the pixel (px, py) lies inside: left and bottom edges included, right and top not.
    constexpr bool ContainsPixel(int px, int py) const {
        return px >= x_ && px < x_ + width_ && py >= y_ && py < y_ + height_;
    }

    // Pixel operations on a texture given to them; the rectangle plays no part. A null texture is
    // ignored (and reads as no pixels).
    static void SetColor(Texture2D* skinData, int x, int y, const Color& color);
    static void Apply(Texture2D* skinData);
    static std::vector<Color32> GetRawData(const Texture2D* skinData);

    friend constexpr bool operator==(const SkinElement&, const SkinElement&) = default;

private:
    std::string_view name_;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};
