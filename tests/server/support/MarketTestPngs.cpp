/*
 * Builds upload bodies in memory as byte strings. The good skin is painted from a fixed look and
 * encoded; the truncated file and the one with a text chunk are cut or spliced from those bytes,
 * while the plain and noise pictures fill a texture directly.
 */
#include "MarketTestPngs.h"
#include "support/PngChunks.h"

#include <random>

#include "platform/texture/PngCodec.h"
#include "service/SampleSkinPainter.h"
#include "templates/SkinTemplateShade.h"

namespace {

std::string bytesOf(const Texture2D& texture) {
    const PngEncodeResult png = PngCodec::Encode(texture);
    return std::string(png.bytes.begin(), png.bytes.end());
}

// PNG stores numbers with the highest byte first: 0x01020304 becomes 01 02 03 04.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

}  // namespace

std::string MarketTestPngs::Skin(int size, bool isSteve) {
    SampleLook look;
    look.isSteve = isSteve;
    look.size = size;
    look.skin = SkinTemplateShade::Rgb(0xE0AC84);
    look.hair = SkinTemplateShade::Rgb(0x5A3825);
    look.eyes = SkinTemplateShade::Rgb(0x2F7A72);
    look.top = SkinTemplateShade::Rgb(0x2F5DA8);
    look.accent = SkinTemplateShade::Rgb(0xF4D35E);
    look.bottom = SkinTemplateShade::Rgb(0x40608F);
    look.shoes = SkinTemplateShade::Rgb(0x2B2B33);
    look.headwear = SkinTemplateShade::Rgb(0xC44536);
    look.headwearStyle = SampleHeadwear::Cap;
    return bytesOf(*SampleSkinPainter::Paint(look));
}

std::string MarketTestPngs::Plain(int width, int height) {
    Texture2D texture(width, height, TextureFormat::RGBA32);
    // The cast comes before the product, so large sizes are not multiplied as int.
    texture.SetPixels32(
        std::vector<Color32>(static_cast<std::size_t>(width) * height, Color32{40, 120, 200, 255}));
    return bytesOf(texture);
}

std::string MarketTestPngs::Truncated() {
    const std::string skin = Skin(64);
    return skin.substr(0, skin.size() / 2);
}

std::string MarketTestPngs::WithTextChunk(const std::string& text) {
    const std::string skin = Skin(64);
    // The zero byte parts keyword from text and is added as a char, since a literal would end at
    // it.
    const std::string body = "tEXt" + std::string("Comment") + '\0' + text;
    // The length leaves out the 4 type bytes, but the checksum covers them. For the text "hi" the
    // body has 4 + 7 + 1 + 2 = 14 bytes and the length is 10.
    const std::string chunk =
        bigEndian(static_cast<std::uint32_t>(body.size() - 4)) + body + bigEndian(PngChunks::Crc32(body));
    // After the signature (8 bytes) and the IHDR chunk (4 + 4 + 13 + 4 bytes).
    return skin.substr(0, 33) + chunk + skin.substr(33);
}

std::string MarketTestPngs::Oversized() {
    Texture2D texture(128, 128, TextureFormat::RGBA32);
    // The fixed seed gives the same noise in each run. Its 128 * 128 * 4 = 65536 random bytes
    // hardly compress, so with the PNG framing the file passes 64 KiB; a regular pattern would
    // shrink far below that.
    std::mt19937 random(7);
    std::vector<Color32> noise(128 * 128);
    for (Color32& c : noise) {
        const std::uint32_t bits = random();
        c = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
             static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    }
    texture.SetPixels32(noise);
    return bytesOf(texture);
}

std::string MarketTestPngs::TextFile() {
    return "This is a text file, not a picture.\n";
}
