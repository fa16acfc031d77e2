#include "platform/texture/Texture2D.h"

#include <gtest/gtest.h>

namespace {

TEST(Texture2DTest, ReadsAndWritesClampToTheNearestEdgePixel) {
    Texture2D texture(4, 3);
    texture.SetPixel32(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{1, 2, 3, 4}));

    const struct {
        int x, y;    // written outside
        int cx, cy;  // lands here
    } cases[] = {{-5, 1, 0, 1}, {4, 1, 3, 1}, {100, 100, 3, 2}, {2, -1, 2, 0}, {-1, 3, 0, 2}};
    for (const auto& c : cases) {
        Texture2D t(4, 3);
        t.SetPixel32(c.x, c.y, {9, 9, 9, 9});
        EXPECT_EQ(t.GetPixel32(c.cx, c.cy), (Color32{9, 9, 9, 9})) << c.x << "," << c.y;
        EXPECT_EQ(t.GetPixel32(c.x, c.y), (Color32{9, 9, 9, 9}));
        int written = 0;
        for (const Color32& p : t.GetPixels32()) written += p.a == 9;
        EXPECT_EQ(written, 1);
    }
}

TEST(Texture2DTest, PixelsRunRowByRowFromTheBottomLeft) {
    Texture2D texture(3, 2);
    texture.SetPixel32(0, 0, {10, 0, 0, 255});
    texture.SetPixel32(2, 0, {20, 0, 0, 255});
    texture.SetPixel32(0, 1, {30, 0, 0, 255});
    const auto pixels = texture.GetPixels32();
    ASSERT_EQ(pixels.size(), 6u);
    EXPECT_EQ(pixels[0].r, 10);
    EXPECT_EQ(pixels[2].r, 20);
    EXPECT_EQ(pixels[3].r, 30);
    EXPECT_EQ(texture.data()[3 * 4 * 1], 30);  // raw bytes in the same order
}

TEST(Texture2DTest, Rgb24StoresThreeBytesAndReadsOpaque) {
    Texture2D texture(2, 2, TextureFormat::RGB24);
    EXPECT_EQ(texture.byteSize(), 12u);
    texture.SetPixel32(1, 0, {5, 6, 7, 8});
    EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{5, 6, 7, 255}));
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(texture.GetPixels()[1], (Color{5 / 255.0f, 6 / 255.0f, 7 / 255.0f, 1}));
}

TEST(Texture2DTest, FloatColoursRoundToBytesAndClamp) {
    Texture2D texture(1, 1);
    texture.SetPixel(0, 0, {0.5f, -1.0f, 2.0f, 1.0f});
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{128, 0, 255, 255}));
    EXPECT_EQ(texture.GetPixel(0, 0), Color::FromColor32({128, 0, 255, 255}));
}

TEST(Texture2DTest, SetPixelsRefusesAWrongCountAndLeavesTheImage) {
    Texture2D texture(2, 2);
    texture.SetPixel32(0, 0, {1, 1, 1, 1});
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3, {7, 7, 7, 7})));
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(5, Color::White())));
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{1, 1, 1, 1}));

    std::vector<Color32> pixels = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    EXPECT_TRUE(texture.SetPixels32(pixels));
    EXPECT_EQ(texture.GetPixels32(), pixels);
    EXPECT_TRUE(texture.SetPixels(std::vector<Color>(4, Color::White())));
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{255, 255, 255, 255}));
}

TEST(Texture2DTest, ApplyOnlyBumpsTheChangeCounter) {
    Texture2D texture(2, 2);
    texture.SetPixel32(0, 0, {1, 2, 3, 4});
    EXPECT_EQ(texture.changeCount(), 0u);
    texture.Apply();
    texture.Apply();
    EXPECT_EQ(texture.changeCount(), 2u);
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
}

TEST(Texture2DTest, AnEmptyTextureReadsClearAndIgnoresWrites) {
    Texture2D texture(0, 5);
    EXPECT_EQ(texture.byteSize(), 0u);
    texture.SetPixel32(0, 0, {1, 1, 1, 1});
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32{});
    EXPECT_TRUE(texture.GetPixels32().empty());
}

}  // namespace
