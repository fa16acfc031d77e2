#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a caller of the PNG decoder accepts, judged from the file size and the image header before
// any pixel memory is allocated. General() bounds any picture; the skin limits accept only the
// skin sizes, so a small file that claims a huge image costs nothing.
struct PngLimits {
    struct Size {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        bool operator==(const Size&) const = default;
    };

    static constexpr std::uint32_t kGeneralMaxSide = 8192;
    static constexpr std::uint64_t kGeneralMaxPixels = 64ull * 1024 * 1024;
    static constexpr std::size_t kGeneralMaxFileBytes = 256u * 1024 * 1024;

    std::uint32_t maxSide = kGeneralMaxSide;
    std::uint64_t maxPixels = kGeneralMaxPixels;
    std::size_t maxFileBytes = kGeneralMaxFileBytes;
    // When not empty, only these exact sizes are accepted.
    std::vector<Size> sizes;

    // Any picture up to 8192 pixels a side and 64 M pixels, from a file of up to 256 MiB.
    static PngLimits General();
    // A skin: 64 x 64 or 128 x 128, from a file of up to kSkinFileBytes.
    static PngLimits Skin();
    // A skin or the old half-height 64 x 32 skin, for the size conversion that accepts it.
    static PngLimits SkinOrHalfSkin();
    static constexpr std::size_t kSkinFileBytes = 1024 * 1024;

    bool Accepts(std::uint32_t width, std::uint32_t height) const;
    // Why an image of this size is refused ("the image is 8192 x 8192 pixels; accepted: 64 x 64,
    // 128 x 128"); empty when it is accepted.
    std::string Refusal(std::uint32_t width, std::uint32_t height) const;
};
