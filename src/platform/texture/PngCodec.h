#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/texture/PngLimits.h"
#include "platform/texture/Texture2D.h"

// The outcome of a decode: a whole texture, or no texture and an error text. The size the header
// claims is kept whenever the header could be read, also when the image was refused for it.
struct PngDecodeResult {
    std::unique_ptr<Texture2D> texture;
    std::string error;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool ok() const { return texture != nullptr; }
};

// The outcome of an encode: the PNG bytes, or none and an error text.
struct PngEncodeResult {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool ok() const { return error.empty(); }
};

// PNG files to and from textures (libspng). PNG rows run from the top, texture rows from the bottom:
// texture row y is PNG row height - 1 - y. An RGB PNG without transparency decodes as RGB24; every
// other kind (alpha, palette, grey, transparency chunk) decodes as RGBA32, 16-bit channels reduced
// to 8. Input is untrusted: anything wrong gives an error text, never a partial texture.
//
// Decoding takes the caller's limits: the data size, then the header's width and height are judged
// before any pixel memory is allocated, so a skin load (PngLimits::Skin) refuses a small file that
// claims a huge image at once. Without limits the general ones hold.
class PngCodec {
public:
    // The general limits (PngLimits::General): images beyond this many pixels a side are refused
    // before any pixel memory is allocated, files larger than kMaxFileBytes before they are read.
    static constexpr std::uint32_t kMaxSide = PngLimits::kGeneralMaxSide;
    static constexpr std::uint64_t kMaxPixels = PngLimits::kGeneralMaxPixels;
    static constexpr std::uintmax_t kMaxFileBytes = PngLimits::kGeneralMaxFileBytes;

    static PngDecodeResult Decode(std::span<const std::uint8_t> bytes,
                                  const PngLimits& limits = PngLimits::General());
    // Reads the file only when it is a regular file within the limits' file size (opened without
    // blocking, so a FIFO or a device at the path is refused, not waited on).
    static PngDecodeResult Load(const std::string& path, const PngLimits& limits = PngLimits::General());

    static PngEncodeResult Encode(const Texture2D& texture);
    // Writes the file through AtomicFile, so a failed save leaves the previous file as it was and
    // never a half-written PNG. Returns the error text, empty on success.
    [[nodiscard]] static std::string Save(const Texture2D& texture, const std::string& path);
};
