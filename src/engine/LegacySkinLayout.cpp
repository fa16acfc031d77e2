#include "engine/LegacySkinLayout.h"

namespace {

// One face moved into the new half, in PNG coordinates (x right, y down from the top row): the
// rectangle at (x, y) of w x h pixels goes to (x + dx, y + dy), mirrored left to right.
struct FaceCopy {
    int x, y, dx, dy, w, h;
};

// The right leg (top, bottom, outer side, front, inner side, back) into the left leg, then the right
// arm into the left arm, the side faces trading places.
constexpr FaceCopy kFaceCopies[] = {
    {4, 16, 16, 32, 4, 4},  {8, 16, 16, 32, 4, 4},   {0, 20, 24, 32, 4, 12},   {4, 20, 16, 32, 4, 12},
    {8, 20, 8, 32, 4, 12},  {12, 20, 16, 32, 4, 12}, {44, 16, -8, 32, 4, 4},   {48, 16, -8, 32, 4, 4},
    {40, 20, 0, 32, 4, 12}, {44, 20, -8, 32, 4, 12}, {48, 20, -16, 32, 4, 12}, {52, 20, -8, 32, 4, 12},
};

constexpr int kSize = 64;

// Texture rows run from the bottom: PNG row r of a 64-pixel skin is texture row 63 - r.
Color32 at(const Texture2D& skin, int x, int pngRow) {
    return skin.GetPixel32(x, skin.height() - 1 - pngRow);
}
void put(Texture2D& skin, int x, int pngRow, Color32 c) {
    skin.SetPixel32(x, skin.height() - 1 - pngRow, c);
}

}  // namespace

std::shared_ptr<Texture2D> LegacySkinLayout::toModernLayout(const Texture2D& legacy) {
    if (!isLegacy(legacy)) return nullptr;
    auto modern = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32);
    modern->setFilterMode(FilterMode::Point);
    for (int row = 0; row < legacy.height(); ++row)
        for (int x = 0; x < kSize; ++x) put(*modern, x, row, at(legacy, x, row));
    for (const FaceCopy& f : kFaceCopies) {
        for (int j = 0; j < f.h; ++j)
            for (int i = 0; i < f.w; ++i)
                put(*modern, f.x + f.dx + (f.w - 1 - i), f.y + f.dy + j, at(legacy, f.x + i, f.y + j));
    }
    modern->Apply();
    return modern;
}
