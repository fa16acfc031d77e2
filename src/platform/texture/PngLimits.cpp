/*
 * Builds the limit presets and judges a header's width and height against them. Accepts() makes
 * the decision; Refusal() asks it first and then words the reason from the same fields, so the two
 * cannot disagree.
 */
#include "platform/texture/PngLimits.h"

#include <algorithm>

namespace {

std::string sizeText(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

PngLimits skinLimits(std::vector<PngLimits::Size> sizes) {
    PngLimits limits;
    limits.maxSide = 128;
    limits.maxPixels = 128 * 128;
    limits.maxFileBytes = PngLimits::kSkinFileBytes;
    limits.sizes = std::move(sizes);
    return limits;
}

}  // namespace

PngLimits PngLimits::General() {
    return {};
}

PngLimits PngLimits::Skin() {
    return skinLimits({{64, 64}, {128, 128}});
}

PngLimits PngLimits::SkinOrHalfSkin() {
    return skinLimits({{64, 64}, {128, 128}, {64, 32}});
}

bool PngLimits::Accepts(std::uint32_t width, std::uint32_t height) const {
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) return false;
    // Multiplied in 64 bits, since 65536 x 65536 would wrap to 0 in 32 bits and pass under a large
    // maxSide. 8192 x 8192 gives 67108864, exactly the general maximum, and is accepted.
    if (std::uint64_t{width} * height > maxPixels) return false;
    // With the skin list, 100 x 100 passes both bounds above but is refused here.
    return sizes.empty() || std::find(sizes.begin(), sizes.end(), Size{width, height}) != sizes.end();
}

std::string PngLimits::Refusal(std::uint32_t width, std::uint32_t height) const {
    if (Accepts(width, height)) return {};
    std::string text = "the image is " + sizeText(width, height) + " pixels; ";
    if (sizes.empty())
        return text + "accepted are up to " + std::to_string(maxSide) + " pixels a side and " +
               std::to_string(maxPixels) + " pixels";
    text += "accepted: ";
    for (std::size_t i = 0; i < sizes.size(); ++i)
        text += (i > 0 ? ", " : "") + sizeText(sizes[i].width, sizes[i].height);
    return text;
}
