/*
 * Turns the bytes of an uploaded picture into a freshly encoded RGBA PNG or an error text. Check
 * runs its tests from cheap to costly and returns at the first failure, so decoding starts only
 * after the length, signature and claimed size have passed. The bytes it returns come from the
 * encoder, not from the upload.
 */
#include "service/SkinUpload.h"

#include "platform/texture/PngCodec.h"
#include "service/MarketLimits.h"

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads at to at + 3, which the caller must keep inside the span. The bytes 00 00 00 40 give 64.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// Leaves png empty and size 0, so a filled error is what marks a refusal.
SkinUpload::Result failure(std::string error) {
    SkinUpload::Result r;
    r.error = std::move(error);
    return r;
}

bool allowedSide(std::uint32_t side) {
    return side == 64 || side == 128;
}

// An RGBA copy of a texture that decoded as RGB.
Texture2D rgba(const Texture2D& texture) {
    Texture2D out(texture.width(), texture.height(), TextureFormat::RGBA32);
    out.SetPixels32(texture.GetPixels32());
    return out;
}

}  // namespace

SkinUpload::Result SkinUpload::Check(std::span<const std::uint8_t> file) {
    if (file.empty()) return failure("The skin picture is missing");
    if (file.size() > MarketLimits::kMaxSkinBytes) return failure("The skin picture is larger than 64 KiB");
    // The signature, then the IHDR chunk: length, type, width, height.
    const bool header = file.size() >= 24 && std::equal(kSignature, kSignature + 8, file.begin()) &&
                        file[12] == 'I' && file[13] == 'H' && file[14] == 'D' && file[15] == 'R';
    if (!header) return failure("The skin picture is not a PNG file");
    const std::uint32_t width = bigEndian(file, 16), height = bigEndian(file, 20);
    if (width != height || !allowedSide(width)) {
        return failure("The skin picture is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels; only 64 x 64 and 128 x 128 skins are accepted");
    }
    PngDecodeResult decoded = PngCodec::Decode(file);
    if (!decoded.ok()) return failure("The skin picture cannot be read: " + decoded.error);
    const Texture2D& texture = *decoded.texture;
    // The casts cannot overflow, because both sides are 64 or 128 by now.
    if (texture.width() != static_cast<int>(width) || texture.height() != static_cast<int>(height))
        return failure("The skin picture cannot be read: its size is inconsistent");
    PngEncodeResult encoded = texture.format() == TextureFormat::RGBA32 ? PngCodec::Encode(texture)
                                                                        : PngCodec::Encode(rgba(texture));
    if (!encoded.ok()) return failure("The skin picture cannot be stored: " + encoded.error);
    Result r;
    r.png = std::move(encoded.bytes);
    r.size = static_cast<int>(width);
    return r;
}
