#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"
#include "templates/SkinTemplateCanvas.h"

// Small colour helpers of the template art. Everything is integer arithmetic on bytes and a fixed
// hash, so the art comes out bit for bit the same on every machine.
namespace SkinTemplateShade {

constexpr Color32 Rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}
inline constexpr Color32 kNone{0, 0, 0, 0};

// Adds `delta` to each colour channel, clamped to 0..255.
Color32 Tone(Color32 c, int delta);
// Blends a towards b by t/256.
Color32 Mix(Color32 a, Color32 b, int t);
// A fixed pseudo-random value in [0, 255] for a pixel and a seed.
int Hash(int x, int y, int seed);

// Cloth with a soft light from above, darker edges where faces meet and a fine weave; the grain
// follows the pixel grid, so a 128-pixel skin gets a finer weave than a 64-pixel one.
Color32 Fabric(Color32 base, const TemplatePixel& p, int seed, int grain = 6);
// Hair: strands along the face's height with highlights and darker roots.
Color32 Hair(Color32 base, const TemplatePixel& p, int seed);
// Skin with a light gradient, no weave.
Color32 Skin(Color32 base, const TemplatePixel& p);

// A pixel map drawn once per resolution: `rows` holds h strings of w characters, each looked up in
// `palette` ("c" then the colour, e.g. "S" -> skin); a space keeps the colour below.
struct PixelMap {
    int w, h;
    const char* const* rows;
};
bool MapColor(const PixelMap& map, const TemplatePixel& p, std::string_view keys, const Color32* colors,
              Color32& out);

}  // namespace SkinTemplateShade
