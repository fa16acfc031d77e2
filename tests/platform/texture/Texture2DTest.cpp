/*
 * Tests a texture's pixel storage by writing through one accessor and reading back through
 * another: pixel, whole-image or raw bytes. Each test builds its own small textures, so nothing
 * carries over between them. Apply leaves the pixels alone and raises a counter, while revision
 * compares the applied pixels with those it last saw. Tests of the revision therefore depend on
 * the order of write, Apply and look.
 */
#include "platform/texture/Texture2D.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

TEST(Texture2DTest, ReadsAndWritesClampToTheNearestEdgePixel) {
    Texture2D texture(4, 3);
    texture.SetPixel32(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{1, 2, 3, 4}));

    // Each axis clamps by itself into 0..3 for x and 0..2 for y. {100, 100} becomes {3, 2}, while
    // {2, -1} keeps its valid x and only y moves to 0.
    const struct {
        int x, y;    // written outside
        int cx, cy;  // lands here
    } cases[] = {{-5, 1, 0, 1}, {4, 1, 3, 1}, {100, 100, 3, 2}, {2, -1, 2, 0}, {-1, 3, 0, 2}};
    for (const auto& c : cases) {
        Texture2D t(4, 3);
        t.SetPixel32(c.x, c.y, {9, 9, 9, 9});
        EXPECT_EQ(t.GetPixel32(c.cx, c.cy), (Color32{9, 9, 9, 9})) << c.x << "," << c.y;
        // The read uses the same outside position as the write, so both have to clamp alike to
        // meet at one pixel.
        EXPECT_EQ(t.GetPixel32(c.x, c.y), (Color32{9, 9, 9, 9}));
        int written = 0;
        // Counts pixels over the whole image, so a write that also spilled onto a second pixel
        // would give 2.
        for (const Color32& p : t.GetPixels32()) written += p.a == 9;
        EXPECT_EQ(written, 1);
    }
}

// Pixel (x, y) sits at index y * width + x, with row 0 at the bottom. At width 3, (2, 0) is index
// 2 and (0, 1) is index 3.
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
    // Three texels of four bytes make a row of 12 bytes, so byte 12 is the red of (0, 1), the same
    // texel as pixels[3].
    EXPECT_EQ(texture.data()[3 * 4 * 1], 30);  // raw bytes in the same order
}

TEST(Texture2DTest, Rgb24StoresThreeBytesAndReadsOpaque) {
    Texture2D texture(2, 2, TextureFormat::RGB24);
    // 2 * 2 texels * 3 bytes = 12, so rows are packed; padding each row to a multiple of four
    // would give 16.
    EXPECT_EQ(texture.byteSize(), 12u);
    // The alpha of 8 has no byte to go to in this format, so reads give 255 instead.
    texture.SetPixel32(1, 0, {5, 6, 7, 8});
    EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{5, 6, 7, 255}));
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(texture.GetPixels()[1], (Color{5 / 255.0f, 6 / 255.0f, 7 / 255.0f, 1}));
}

TEST(Texture2DTest, FloatColoursRoundToBytesAndClamp) {
    Texture2D texture(1, 1);
    // 0.5 * 255 = 127.5 rounds up to 128, where truncation would give 127. -1 and 2 lie outside
    // 0..1 and end at 0 and 255 rather than wrapping.
    texture.SetPixel(0, 0, {0.5f, -1.0f, 2.0f, 1.0f});
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{128, 0, 255, 255}));
    // The float read comes from the stored byte, so red returns as 128 / 255, about 0.502, and not
    // the 0.5 written.
    EXPECT_EQ(texture.GetPixel(0, 0), Color::FromColor32({128, 0, 255, 255}));
}

TEST(Texture2DTest, SetPixelsRefusesAWrongCountAndLeavesTheImage) {
    Texture2D texture(2, 2);
    texture.SetPixel32(0, 0, {1, 1, 1, 1});
    // Four pixels are needed; three is too few here and five too many below. Neither call may copy
    // a part, which would show first at pixel (0, 0).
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
    // Writing a pixel does not count. Only Apply does, even the second call, which has no write
    // before it.
    EXPECT_EQ(texture.changeCount(), 0u);
    texture.Apply();
    texture.Apply();
    EXPECT_EQ(texture.changeCount(), 2u);
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
}

TEST(Texture2DTest, AnEmptyTextureReadsClearAndIgnoresWrites) {
    // A zero width leaves no pixels whatever the height, so there is no edge to clamp to: writes
    // are dropped and reads give a default colour.
    Texture2D texture(0, 5);
    EXPECT_EQ(texture.byteSize(), 0u);
    texture.SetPixel32(0, 0, {1, 1, 1, 1});
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32{});
    EXPECT_TRUE(texture.GetPixels32().empty());
}

// The revision moves only when applied pixels differ from those of the last revision: a write of a
// texel's own colour, an unapplied write or a change written back before the next look is none.
TEST(Texture2DTest, TheRevisionMovesOnlyWhenTheAppliedPixelsChanged) {
    // `write` runs after the baseline look, `apply` says whether Apply follows it, and `changes`
    // whether the next look must give a revision one higher.
    struct Step {
        const char* what;
        TextureFormat format;
        std::function<void(Texture2D&)> write;
        bool apply;
        bool changes;
    };
    const Color32 red{200, 10, 10, 255};
    const Step steps[] = {
        {"own colour", TextureFormat::RGBA32, [&](Texture2D& t) { t.SetPixel32(1, 1, red); }, true, false},
        {"new colour", TextureFormat::RGBA32,
         [](Texture2D& t) {
             t.SetPixel32(1, 1, {1, 2, 3, 255});
         },
         true, true},
        {"new alpha only", TextureFormat::RGBA32,
         [&](Texture2D& t) {
             t.SetPixel32(1, 1, {200, 10, 10, 9});
         },
         true, true},
        {"not applied", TextureFormat::RGBA32,
         [](Texture2D& t) {
             t.SetPixel32(0, 0, {9, 9, 9, 9});
         },
         false, false},
        {"changed and written back", TextureFormat::RGBA32,
         [&](Texture2D& t) {
             // Apply publishes the clear colour, but nobody asks for the revision before red is
             // back, so the next look finds the baseline pixels.
             t.SetPixel32(1, 1, {0, 0, 0, 0});
             t.Apply();
             t.SetPixel32(1, 1, red);
         },
         true, false},
        {"raw bytes, same values", TextureFormat::RGBA32, [](Texture2D& t) { t.data()[0] = t.data()[0]; },
         true, false},
        {"raw bytes, new value", TextureFormat::RGBA32, [](Texture2D& t) { t.data()[0] ^= 1; }, true, true},
        {"alpha of an RGB texture", TextureFormat::RGB24,
         [](Texture2D& t) {
             // Only alpha differs from red, and RGB24 does not store it, so the bytes stay 200,
             // 10, 10.
             t.SetPixel32(1, 1, {200, 10, 10, 3});
         },
         true, false},
    };
    for (const Step& step : steps) {
        Texture2D texture(2, 2, step.format);
        texture.SetPixel32(1, 1, red);
        texture.Apply();
        // This look fixes the pixels that the later one is compared with; it must come after Apply
        // and before the step's write.
        const std::uint64_t before = texture.revision();
        EXPECT_EQ(texture.revision(), before) << step.what << ": looking again is no change";
        step.write(texture);
        if (step.apply) texture.Apply();
        EXPECT_EQ(texture.revision(), before + (step.changes ? 1u : 0u)) << step.what;
    }
}

TEST(Texture2DTest, ARevisionCountsTheChangesSeenNotTheWrites) {
    Texture2D texture(4, 4);
    EXPECT_EQ(texture.revision(), 0u) << "never applied";
    texture.Apply();
    // The first Apply counts although no pixel was written before it.
    EXPECT_EQ(texture.revision(), 1u) << "the first applied pixels are a revision";
    for (int i = 0; i < 10; ++i) {
        // The loop leaves reds 8, 9, 6, 7 along row 0, which differ from the untouched pixels seen
        // at the last look.
        texture.SetPixel32(i % 4, 0, {static_cast<std::uint8_t>(i), 0, 0, 255});
        texture.Apply();
    }
    EXPECT_EQ(texture.changeCount(), 11u);
    EXPECT_EQ(texture.revision(), 2u) << "ten applies between two looks are one revision";
}

}  // namespace
