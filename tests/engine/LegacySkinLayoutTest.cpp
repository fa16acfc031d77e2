/*
 * Checks the conversion of a 64x32 skin to the 64x64 layout, in which the left limbs have faces of
 * their own. The source is painted so that each colour tells its own position, and a table of
 * faces then says which source pixel must turn up at each place in the result. Pixels outside the
 * table are checked too, so a stray write shows as well as a missing one.
 */
#include "EngineFixture.h"
#include "engine/LegacySkinLayout.h"

namespace {

class LegacySkinLayoutTest : public EngineFixture {};

// PNG coordinates: x right, row down from the top.
Color32 at(const Texture2D& t, int x, int row) {
    // Texture rows count from the bottom, so the row is flipped: in a texture 64 high, row 48 is y
    // 15.
    return t.GetPixel32(x, t.height() - 1 - row);
}

// An old skin whose every pixel names its own place.
std::shared_ptr<Texture2D> namedPixels() {
    auto t = std::make_shared<Texture2D>(64, 32);
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 64; ++x)
            t->SetPixel32(x, 31 - row,
                          {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(row), 1, 255});
    return t;
}

// One face of the new left limbs: where its pixels come from in the old skin (mirrored left to
// right) and where it lies in the new one.
struct Face {
    const char* name;
    int srcX, srcRow, dstX, dstRow, w, h;
};
// The outer and inner sides trade places besides being mirrored: the leg's outer side starts at
// column 0 in a strip whose front is at 4, but lands at 24, on the other side of the front at 20.
const Face kFaces[] = {
    {"left leg top", 4, 16, 20, 48, 4, 4},          {"left leg bottom", 8, 16, 24, 48, 4, 4},
    {"left leg outer side", 0, 20, 24, 52, 4, 12},  {"left leg front", 4, 20, 20, 52, 4, 12},
    {"left leg inner side", 8, 20, 16, 52, 4, 12},  {"left leg back", 12, 20, 28, 52, 4, 12},
    {"left arm top", 44, 16, 36, 48, 4, 4},         {"left arm bottom", 48, 16, 40, 48, 4, 4},
    {"left arm outer side", 40, 20, 40, 52, 4, 12}, {"left arm front", 44, 20, 36, 52, 4, 12},
    {"left arm inner side", 48, 20, 32, 52, 4, 12}, {"left arm back", 52, 20, 44, 52, 4, 12},
};

TEST_F(LegacySkinLayoutTest, TheLeftLimbsAreTheRightOnesMirroredAndTheUpperHalfStays) {
    const auto old = namedPixels();
    const auto modern = LegacySkinLayout::toModernLayout(*old);
    ASSERT_NE(modern, nullptr);
    EXPECT_EQ(modern->width(), 64);
    EXPECT_EQ(modern->height(), 64);
    EXPECT_EQ(modern->format(), TextureFormat::RGBA32);
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(at(*modern, x, row), at(*old, x, row)) << x << ", " << row;

    // One flag for each pixel of the lower half; row 32 is index 0, hence the 32 taken off below.
    std::vector<bool> covered(64 * 32, false);
    for (const Face& f : kFaces) {
        for (int j = 0; j < f.h; ++j) {
            for (int i = 0; i < f.w; ++i) {
                // Columns run backwards within a face. For the left leg front, i = 0 reads column
                // 4 + 4 - 1 - 0 = 7 and is expected at column 20, while i = 3 reads column 4 for
                // column 23.
                const Color32 expected = at(*old, f.srcX + f.w - 1 - i, f.srcRow + j);
                EXPECT_EQ(at(*modern, f.dstX + i, f.dstRow + j), expected) << f.name << " " << i << ", " << j;
                covered[(f.dstRow + j - 32) * 64 + f.dstX + i] = true;
            }
        }
    }
    // Everything else of the new half is transparent.
    for (int row = 32; row < 64; ++row) {
        for (int x = 0; x < 64; ++x) {
            if (!covered[(row - 32) * 64 + x]) {
                // Only alpha is compared, so the colour channels of an unused pixel are left open.
                ASSERT_EQ(at(*modern, x, row).a, 0) << x << ", " << row;
            }
        }
    }
}

TEST_F(LegacySkinLayoutTest, OnlyAnOldSkinConvertsAndTheSourceStaysAsItWas) {
    const auto old = namedPixels();
    const auto before = old->GetPixels32();
    LegacySkinLayout::toModernLayout(*old);
    EXPECT_EQ(old->GetPixels32(), before);
    // 128x64 has the same proportions as an old skin and 64x33 is one row too high, so the exact
    // size decides. Any other size yields a null pointer, which callers must check.
    for (auto [w, h] : {std::pair{64, 64}, std::pair{128, 64}, std::pair{32, 32}, std::pair{64, 33}}) {
        Texture2D other(w, h);
        EXPECT_FALSE(LegacySkinLayout::isLegacy(other)) << w << "x" << h;
        EXPECT_EQ(LegacySkinLayout::toModernLayout(other), nullptr) << w << "x" << h;
    }
}

}  // namespace
