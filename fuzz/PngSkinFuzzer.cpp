// The skin picture path: PNG bytes decoded with the skin limits (and with bounded general limits),
// then every composer that takes a skin: the list picture for both models, the scene texture for
// both models, and the 64 to 128 conversion.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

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

// Any picture, kept small so that each input stays quick.
PngLimits smallPictures() {
    PngLimits limits = PngLimits::General();
    limits.maxSide = 512;
    limits.maxPixels = 512 * 512;
    return limits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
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
    return 0;
}
