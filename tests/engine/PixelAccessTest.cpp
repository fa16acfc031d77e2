/*
 * Compares PixelAccess and PixelReader with the calls of Color and Texture2D that do the same
 * work, first for rounding a float to a byte, then for reading and writing pixels. Both sides get
 * the same input, so a change to rounding or clamping has to be made in both places.
 */
#include <cmath>
#include <limits>
#include <random>

#include "EngineFixture.h"
#include "engine/PixelAccess.h"

// The engine's inline pixel path must agree with the texture's own reads, writes and rounding.

TEST(PixelAccess, RoundsExactlyLikeTheTexture) {
    std::mt19937 random(3);
    // Reaches half a unit past 0 and 1, so about half of the draws test the clamping.
    std::uniform_real_distribution<float> any(-0.5f, 1.5f);
    for (int i = 0; i < 200000; ++i) {
        const float v = any(random);
        ASSERT_EQ(PixelAccess::toByte(v), Color::ToByte(v)) << v;
    }
    for (int k = 0; k <= 255; ++k) {
        // Values at and next to every rounding boundary.
        const float half = (static_cast<float>(k) + 0.5f) / 255.0f;
        // For k = 127 the boundary is 127.5 / 255 = 0.5, where the smallest float step can change
        // the byte.
        for (float v : {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f), k / 255.0f}) {
            ASSERT_EQ(PixelAccess::toByte(v), Color::ToByte(v)) << v;
        }
    }
    EXPECT_EQ(PixelAccess::toByte(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(PixelAccess, ReadsAndWritesLikeTheTextureInBothFormatsWithClamping) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        // Coordinates from -3 to 8 leave the 5 x 3 texture on every side.
        Texture2D fast(5, 3, format);
        Texture2D slow(5, 3, format);
        std::mt19937 random(4);
        std::uniform_int_distribution<int> coordinate(-3, 8);
        for (int i = 0; i < 500; ++i) {
            const int x = coordinate(random);
            const int y = coordinate(random);
            const std::uint32_t v = random();
            const Color32 c{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
            PixelAccess(fast).set(x, y, c);
            slow.SetPixel32(x, y, c);
            ASSERT_EQ(PixelReader(fast).get(x, y), slow.GetPixel32(x, y));
        }
        // Reading back one pixel per write would miss a stray write elsewhere; this compares every
        // pixel.
        EXPECT_EQ(fast.GetPixels32(), slow.GetPixels32());
    }
}
