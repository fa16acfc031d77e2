/*
 * Loads a skin picture in two steps: the size is read from the first bytes, and the decoder runs
 * only if that size is a skin size. HeaderSize works on bytes in memory, ReadHeaderSize feeds it
 * from a file, and LoadSkin turns the findings into an outcome.
 */
#include "library/SkinPictureFile.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/texture/PngCodec.h"

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> kIhdr = {'I', 'H', 'D', 'R'};

std::uint32_t bigEndian(std::span<const std::uint8_t> b) {
    // Each byte is widened before its shift, so a high bit in the first byte cannot overflow a
    // signed int. Bytes 00 00 00 40 give 64.
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

}  // namespace

std::optional<SkinPictureFile::Size> SkinPictureFile::HeaderSize(std::span<const std::uint8_t> start) {
    // Signature, the IHDR chunk's length (13) and type, then width and height.
    if (start.size() < kHeaderBytes) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), start.begin())) return std::nullopt;
    if (bigEndian(start.subspan(8, 4)) != 13) return std::nullopt;
    if (!std::equal(kIhdr.begin(), kIhdr.end(), start.begin() + 12)) return std::nullopt;
    // Width is in bytes 16 to 19 and height in 20 to 23, hence the 24 bytes required above.
    return Size{bigEndian(start.subspan(16, 4)), bigEndian(start.subspan(20, 4))};
}

std::optional<SkinPictureFile::Size> SkinPictureFile::ReadHeaderSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<std::uint8_t, kHeaderBytes> start{};
    in.read(reinterpret_cast<char*>(start.data()), start.size());
    // A file shorter than the header gives a short count and is refused, so the zeros left in the
    // array are not judged.
    if (in.gcount() != static_cast<std::streamsize>(start.size())) return std::nullopt;
    return HeaderSize(start);
}

bool SkinPictureFile::IsSkinSize(Size size) {
    return (size.width == 64 && size.height == 64) || (size.width == 128 && size.height == 128);
}

SkinPictureFile::Result SkinPictureFile::LoadSkin(const std::string& path) {
    // The outcome starts as Unreadable, so the failure returns below that keep it set just the
    // error text.
    Result result;
    const std::optional<Size> header = ReadHeaderSize(path);
    if (!header) {
        result.error = "not a PNG picture";
        return result;
    }
    result.size = *header;
    if (!IsSkinSize(*header)) {
        result.outcome = Outcome::WrongSize;
        return result;
    }
    // The decoder judges the file again with the skin limits before it allocates any pixels.
    PngDecodeResult decoded = PngCodec::Load(path, PngLimits::Skin());
    if (!decoded.ok()) {
        result.error = decoded.error;
        return result;
    }
    const Size actual{static_cast<std::uint32_t>(decoded.texture->width()),
                      static_cast<std::uint32_t>(decoded.texture->height())};
    // The header and the pixels come from separate reads of the path, so the sizes are compared
    // again; on a mismatch the result reports the decoded size.
    if (actual != *header) {
        result.outcome = Outcome::WrongSize;
        result.size = actual;
        return result;
    }
    result.outcome = Outcome::Loaded;
    result.texture = std::shared_ptr<Texture2D>(std::move(decoded.texture));
    return result;
}
