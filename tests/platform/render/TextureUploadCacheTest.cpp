/*
 * Checks, without a window, when the cache puts a texture's pixels into a frame's draw list and
 * when it leaves them out. Each simulated frame registers its textures with Use and then closes
 * with EndFrame, and the returned list shows the entries, their upload flags and the textures
 * released. The cache lives across the frames of a test, so what one frame expects depends on the
 * frames before it.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/render/TextureUploadCache.h"
#include "platform/texture/Texture2D.h"

namespace {

// A 4 x 4 texture of one colour, applied exactly once, so that any two textures made here have the
// same number of applied changes.
std::shared_ptr<Texture2D> Filled(Color32 colour, TextureFormat format = TextureFormat::RGBA32) {
    auto texture = std::make_shared<Texture2D>(4, 4, format);
    for (int i = 0; i < 16; ++i) texture->SetPixel32(i % 4, i / 4, colour);
    texture->Apply();
    return texture;
}

// One frame: the textures used, in order; returns the list the renderer would get.
DrawList Frame(TextureUploadCache& cache, const std::vector<std::shared_ptr<Texture2D>>& used) {
    // EndFrame has to follow the last Use, because a texture counts as no longer drawn when the
    // whole frame has passed without it.
    DrawList list;
    for (const auto& texture : used) cache.Use(list, texture);
    cache.EndFrame(list);
    return list;
}

TEST(TextureUploadCacheTest, PixelsAreCopiedOnFirstUseAndAfterEachAppliedChangeOnly) {
    TextureUploadCache cache;
    auto texture = Filled({10, 20, 30, 255});
    struct Step {
        const char* what;
        int applies;
        bool upload;
    };
    // The steps build on each other and their order matters. Three of them upload, which gives the
    // total checked at the end.
    const Step steps[] = {{"first use", 0, true},
                          {"unchanged", 0, false},
                          {"one change", 1, true},
                          {"many changes", 300, true},
                          {"unchanged again", 0, false}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.applies; ++i) {
            // The pixels must really differ from the last upload, as equal content is not sent
            // again. After 300 changes the bottom row holds reds 40 to 43, since 296 to 299 wrap
            // around at 256.
            texture->SetPixel32(i % 4, 0, Color32{static_cast<std::uint8_t>(i), 0, 0, 255});
            texture->Apply();
        }
        const DrawList list = Frame(cache, {texture, texture, texture});
        ASSERT_EQ(list.textures.size(), 1u) << step.what << ": one entry however many users";
        EXPECT_EQ(list.textures[0].upload, step.upload) << step.what;
        // An entry without an upload carries no pixels; the renderer has to keep its earlier copy.
        EXPECT_EQ(list.textures[0].pixels.empty(), !step.upload) << step.what;
    }
    EXPECT_EQ(cache.uploadCount(), 3u);
}

// A stroke held still writes the colour a texel already has: no upload, however often it applies.
TEST(TextureUploadCacheTest, AnApplyOfTheColoursATextureAlreadyHasUploadsNothing) {
    TextureUploadCache cache;
    auto texture = Filled({10, 20, 30, 255});
    Frame(cache, {texture});
    for (int frame = 0; frame < 5; ++frame) {
        texture->SetPixel32(1, 1, Color32{10, 20, 30, 255});
        texture->Apply();
        EXPECT_FALSE(Frame(cache, {texture}).textures[0].upload) << "frame " << frame;
    }
    // One step in a single channel is enough to count as a change.
    texture->SetPixel32(1, 1, Color32{11, 20, 30, 255});
    texture->Apply();
    EXPECT_TRUE(Frame(cache, {texture}).textures[0].upload);
    // One upload for the first use and one for the changed texel; the five idle frames add none.
    EXPECT_EQ(cache.uploadCount(), 2u);
}

TEST(TextureUploadCacheTest, CopiesAreRgbaRowsFromTheBottomWithTheirTranslucency) {
    TextureUploadCache cache;
    auto rgb = Filled({1, 2, 3, 255}, TextureFormat::RGB24);
    auto halfClear = Filled({9, 9, 9, 128});
    auto clearAndOpaque = Filled({9, 9, 9, 0});
    clearAndOpaque->SetPixel32(0, 0, Color32{5, 5, 5, 255});
    clearAndOpaque->Apply();
    const DrawList list = Frame(cache, {rgb, halfClear, clearAndOpaque});
    ASSERT_EQ(list.textures.size(), 3u);
    // Four bytes a texel even for the RGB24 source, whose missing alpha is filled in as 255.
    ASSERT_EQ(list.textures[0].pixels.size(), 4u * 4u * 4u);
    EXPECT_EQ(list.textures[0].pixels[0], 1);
    EXPECT_EQ(list.textures[0].pixels[3], 255);
    EXPECT_FALSE(list.textures[0].translucent);
    // Only partial alpha, such as 128, makes a texture translucent; alpha 0 and 255 do not, even
    // when mixed.
    EXPECT_TRUE(list.textures[1].translucent);
    EXPECT_FALSE(list.textures[2].translucent) << "clear and opaque texels need no blending order";
    EXPECT_EQ(list.textures[2].pixels[0], 5) << "texel (0, 0) comes first";
    // The flag stays known in frames without an upload.
    EXPECT_TRUE(Frame(cache, {halfClear}).textures[0].translucent);
}

TEST(TextureUploadCacheTest, TexturesNoLongerDrawnAreReleasedAndANewOneIsUploaded) {
    TextureUploadCache cache;
    auto a = Filled({1, 1, 1, 255});
    auto b = Filled({2, 2, 2, 255});
    Frame(cache, {a, b});
    const DrawList onlyA = Frame(cache, {a});
    // The released list holds plain pointers that tell which texture is meant. b itself is still
    // alive here; it just was not drawn.
    EXPECT_EQ(onlyA.released, std::vector<const Texture2D*>{b.get()});
    EXPECT_EQ(cache.size(), 1u);
    // Coming back after a release means a fresh upload.
    EXPECT_TRUE(Frame(cache, {a, b}).textures[1].upload);
    // A texture that replaces a destroyed one is uploaded, even with the same change count.
    const Texture2D* old = a.get();
    // The old texture is destroyed before the new one is made, so the allocator may hand out the
    // same address again. The cache must then not take the new texture for the old one; `old` is
    // only compared, never followed.
    a.reset();
    a = Filled({7, 7, 7, 255});
    const DrawList replaced = Frame(cache, {a, b});
    EXPECT_TRUE(replaced.textures[0].upload) << (a.get() == old ? "same address" : "new address");
    EXPECT_FALSE(replaced.textures[1].upload);
}

TEST(TextureUploadCacheTest, ForgettingUploadsEverythingAgain) {
    TextureUploadCache cache;
    auto a = Filled({1, 1, 1, 255});
    Frame(cache, {a});
    // The texture has not changed, so without this call the second frame would carry no upload.
    cache.Forget();
    EXPECT_TRUE(Frame(cache, {a}).textures[0].upload);
}

TEST(TextureUploadCacheTest, NoTextureIsNoEntry) {
    TextureUploadCache cache;
    DrawList list;
    // -1 is the index of a draw without a texture, so a null texture needs no special handling by
    // the caller.
    EXPECT_EQ(cache.Use(list, nullptr), -1);
    EXPECT_TRUE(list.textures.empty());
}

}  // namespace
