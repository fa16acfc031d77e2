// The skin picture path: PNG bytes decoded with the skin limits (and with bounded general limits),
// then every composer that takes a skin: the list picture for both models, the scene texture for
// both models, and the 64 to 128 conversion. The input is also tried with its chunk checksums made
// right (so that changed bytes reach the decoder instead of failing the checksum), and read as the
// pixels of a skin that is encoded, decoded and composed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "engine/CreateSkinPicLogic.h"
#include "engine/SkinSizeConversion.h"
#include "engine/SkinToolsForScenes.h"
#include "platform/texture/PngCodec.h"

namespace {

std::shared_ptr<Texture2D> rgba(const Texture2D& texture) {
    auto copy = std::make_shared<Texture2D>(texture.width(), texture.height(), TextureFormat::RGBA32);
    copy->SetPixels32(texture.GetPixels32());
    return copy;
}

void compose(const Texture2D& skin) {
    for (bool steve : {true, false}) {
        CreateSkinPicLogic picture(steve);
        if (!picture.getPicTexture2D(skin)) std::abort();
        SkinToolsForScenes scenes(rgba(skin), steve);
        if (!scenes.GetTexture2DForScenes()) std::abort();
    }
    if (SkinSizeConversion::canConvert(skin)) {
        const auto big = SkinSizeConversion::change64To128(skin);
        if (!big || big->width() != 128) std::abort();
    }
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The input with every whole chunk's checksum recomputed.
std::vector<std::uint8_t> withRightChecksums(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> fixed(bytes.begin(), bytes.end());
    std::size_t at = 8;
    while (at + 12 <= fixed.size()) {
        const std::uint32_t length = (std::uint32_t{fixed[at]} << 24) | (std::uint32_t{fixed[at + 1]} << 16) |
                                     (std::uint32_t{fixed[at + 2]} << 8) | fixed[at + 3];
        if (length > fixed.size() - at - 12) break;
        const std::uint32_t crc = crc32(fixed.data() + at + 4, length + 4);
        for (int i = 0; i < 4; ++i)
            fixed[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return fixed;
}

// A skin of a size and format the first two bytes choose, its pixels the rest (repeated).
void skinFromPixels(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 3) return;
    static constexpr int kSizes[3][2] = {{64, 64}, {128, 128}, {64, 32}};
    const auto& size = kSizes[bytes[0] % 3];
    const TextureFormat format = bytes[1] % 2 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    Texture2D skin(size[0], size[1], format);
    const std::span<const std::uint8_t> pixels = bytes.subspan(2);
    for (std::size_t i = 0; i < skin.byteSize(); ++i) skin.data()[i] = pixels[i % pixels.size()];
    const PngEncodeResult png = PngCodec::Encode(skin);
    const PngDecodeResult back = PngCodec::Decode(png.bytes, PngLimits::SkinOrHalfSkin());
    if (!back.ok() || back.texture->GetPixels32() != skin.GetPixels32()) std::abort();
    compose(*back.texture);
}

// Any picture, kept small so that each input stays quick.
PngLimits smallPictures() {
    PngLimits limits = PngLimits::General();
    limits.maxSide = 512;
    limits.maxPixels = 512 * 512;
    return limits;
}

void decodeAndCompose(std::span<const std::uint8_t> bytes) {
    const PngDecodeResult skin = PngCodec::Decode(bytes, PngLimits::Skin());
    if (skin.ok()) {
        if (!PngLimits::Skin().Accepts(static_cast<std::uint32_t>(skin.texture->width()),
                                       static_cast<std::uint32_t>(skin.texture->height())))
            std::abort();  // a size the limits refuse got through
        compose(*skin.texture);
    } else if (skin.error.empty()) {
        std::abort();
    }
    const PngDecodeResult picture = PngCodec::Decode(bytes, smallPictures());
    if (picture.ok() &&
        PngLimits::SkinOrHalfSkin().Accepts(static_cast<std::uint32_t>(picture.texture->width()),
                                            static_cast<std::uint32_t>(picture.texture->height())))
        compose(*picture.texture);
    // What decodes re-encodes to the same pixels.
    if (picture.ok()) {
        const PngEncodeResult again = PngCodec::Encode(*picture.texture);
        const PngDecodeResult back = PngCodec::Decode(again.bytes, smallPictures());
        if (!back.ok() || back.texture->GetPixels32() != picture.texture->GetPixels32()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    decodeAndCompose(bytes);
    decodeAndCompose(withRightChecksums(bytes));
    skinFromPixels(bytes);
    return 0;
}
