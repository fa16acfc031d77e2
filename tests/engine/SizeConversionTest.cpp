/*
 * Checks the conversion of 64-pixel-wide skins to double size. Each test builds a source, converts
 * it and compares the result pixel by pixel; a refused source gives a null pointer instead of a
 * texture.
 */
#include "EngineFixture.h"
#include "engine/SkinSizeConversion.h"

class SizeConversion : public EngineFixture {};

TEST_F(SizeConversion, EveryPixelBecomesATwoByTwoBlockForAnyHeight) {
    for (int height : {64, 32, 1}) {
        auto source = patterned(64, height, 4);
        // A fully clear pixel must come through as it is, not become opaque.
        source->SetPixel32(10, 0, {0, 0, 0, 0});
        const auto before = copyOf(*source);
        const auto target = SkinSizeConversion::change64To128(*source);
        ASSERT_NE(target, nullptr) << height;
        EXPECT_EQ(target->width(), 128);
        EXPECT_EQ(target->height(), 2 * height);
        EXPECT_EQ(target->format(), TextureFormat::RGBA32);
        EXPECT_EQ(target->filterMode(), FilterMode::Point);
        EXPECT_EQ(bytes(*source), bytes(*before));
        for (int y = 0; y < target->height(); ++y) {
            for (int x = 0; x < target->width(); ++x) {
                // Integer division maps each 2 x 2 block to one source pixel: x = 20 and x = 21
                // both read column 10.
                ASSERT_EQ(target->GetPixel32(x, y), source->GetPixel32(x / 2, y / 2)) << x << ", " << y;
            }
        }
    }
    auto skin = patterned(64, 64, 8);
    EXPECT_EQ(SkinSizeConversion::change64To128(*skin)->GetPixel32(21, 97), skin->GetPixel32(10, 48));
}

// The source's alpha of 0 is lost in RGB24, so the result is 255. Pixel (3, 4) covers columns 6 to
// 7 and rows 8 to 9.
TEST_F(SizeConversion, AnRgbSourceBecomesOpaqueRgbaAndOtherWidthsAreRefused) {
    Texture2D rgb(64, 64, TextureFormat::RGB24);
    rgb.SetPixel32(3, 4, {7, 8, 9, 0});
    const auto target = SkinSizeConversion::change64To128(rgb);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetPixel32(7, 9), (Color32{7, 8, 9, 255}));

    // Width 65 shows that the width must be exactly 64, not at least 64.
    for (auto [w, h] : {std::pair{128, 128}, std::pair{32, 32}, std::pair{65, 64}}) {
        Texture2D other(w, h);
        EXPECT_FALSE(SkinSizeConversion::canConvert(other)) << w;
        EXPECT_EQ(SkinSizeConversion::change64To128(other), nullptr) << w;
    }
}
