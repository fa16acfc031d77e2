#include "templates/SkinTemplateShade.h"

#include <algorithm>

namespace SkinTemplateShade {

namespace {
std::uint8_t clampByte(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}
}  // namespace

Color32 Tone(Color32 c, int delta) {
    return {clampByte(c.r + delta), clampByte(c.g + delta), clampByte(c.b + delta), c.a};
}

Color32 Mix(Color32 a, Color32 b, int t) {
    auto m = [t](int x, int y) { return clampByte(x + ((y - x) * t) / 256); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

int Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFFu);
}

namespace {
// Light from above: +6 at the top of a face, -8 at its bottom; top faces lit, bottoms in shade.
int light(const TemplatePixel& p) {
    switch (p.slot) {
        case CharacterBoxFace::Top:
            return 10;
        case CharacterBoxFace::Bottom:
            return -16;
        default:
            break;
    }
    return 6 - (14 * p.y) / std::max(1, p.h - 1);
}
// Darker along the face's outer pixel ring, a little on the 128 skin, more on the 64 one.
int edge(const TemplatePixel& p) {
    const bool rim = p.x == 0 || p.y == 0 || p.x == p.w - 1 || p.y == p.h - 1;
    return rim ? (p.fine() ? -6 : -4) : 0;
}
}  // namespace

Color32 Fabric(Color32 base, const TemplatePixel& p, int seed, int grain) {
    const int n = (Hash(p.x, p.y, seed) * (2 * grain + 1)) / 256 - grain;
    return Tone(base, light(p) + edge(p) + n);
}

Color32 Hair(Color32 base, const TemplatePixel& p, int seed) {
    // One strand per pixel column, each with its own brightness; a few light streaks.
    const int strand = Hash(p.x, 0, seed) % 22 - 11;
    const int fleck = Hash(p.x, p.y, seed + 7) > 236 ? 14 : 0;
    return Tone(base, light(p) / 2 + strand + fleck);
}

Color32 Skin(Color32 base, const TemplatePixel& p) {
    const int n = Hash(p.x, p.y, 91) % 5 - 2;
    return Tone(base, light(p) / 2 + n);
}

bool MapColor(const PixelMap& map, const TemplatePixel& p, std::string_view keys, const Color32* colors,
              Color32& out) {
    if (p.x >= map.w || p.y >= map.h) return false;
    const char c = map.rows[p.y][p.x];
    const std::size_t i = keys.find(c);
    if (c == ' ' || i == std::string_view::npos) return false;
    out = colors[i];
    return true;
}

}  // namespace SkinTemplateShade
