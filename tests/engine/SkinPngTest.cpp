/*
 * Paints one pixel of a patterned skin, saves the skin and checks the saved file in two ways.
 * PngCodec must read back the pixels held in memory, and libspng, called directly, shows where the
 * painted pixel lies in the file. The second check is needed because a codec that flipped the rows
 * both when writing and when reading would still pass the first.
 */
#include <spng.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "engine/SkinTools.h"
#include "platform/runtime/Application.h"
#include "platform/texture/PngCodec.h"
#include "common/CommonUtils.h"
#include "common/Config.h"

namespace {

// The file's own rows, top row first, decoded without our codec: RGBA8.
std::vector<std::uint8_t> fileRows(const std::filesystem::path& path, std::uint32_t& width,
                                   std::uint32_t& height) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    spng_ctx* ctx = spng_ctx_new(0);
    // The context keeps a pointer to these bytes and does not copy them, so data has to outlive
    // the decoding below.
    spng_set_png_buffer(ctx, data.data(), data.size());
    spng_ihdr ihdr{};
    std::vector<std::uint8_t> out;
    if (spng_get_ihdr(ctx, &ihdr) == 0) {
        width = ihdr.width;
        height = ihdr.height;
        std::size_t size = 0;
        spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
        out.resize(size);
        if (spng_decode_image(ctx, out.data(), out.size(), SPNG_FMT_RGBA8, 0) != 0) out.clear();
    }
    spng_ctx_free(ctx);
    return out;
}

}  // namespace

class SkinPng : public EngineFixture {};

TEST_F(SkinPng, APaintedSkinWrittenAndReadBackIsIdenticalAndItsRowsAreInTheGamesOrder) {
    Application::SetFolders((root / "data").string(), (root / "cache").string());
    std::filesystem::create_directories(root / "data");
    struct Case {
        int size;
        std::uint32_t row, column;  // where the base face's top-left pixel lies in the file
    };
    for (const Case& c : {Case{64, 8, 8}, Case{128, 16, 16}}) {
        auto skin = patterned(c.size, c.size, 21);
        SkinTools tools(skin, kSteve);
        // With a ratio of 2 the point is (16.5, 111.5), the centre of column 16 in row 111 from
        // the bottom. Counted from the top of a 128-pixel image that is 127 - 111 = 16, the row in
        // the case.
        const float r = static_cast<float>(tools.ratio());
        // The face's top-left pixel: column 8, texture row 55 (in 64-pixel units).
        tools.SetColor("Head", {8.0f * r + 0.5f, 56.0f * r - 0.5f}, exact(1, 2, 3, 255), false, kPlain);
        tools.saveOperationToStack();
        CommonUtils::saveEditingSkin(*skin);

        const std::filesystem::path file = Config::EDIT_SKIN_PATH();
        const PngDecodeResult back = PngCodec::Load(file.string());
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_EQ(back.texture->format(), TextureFormat::RGBA32);
        EXPECT_EQ(back.texture->GetPixels32(), skin->GetPixels32());

        std::uint32_t width = 0, height = 0;
        const auto rows = fileRows(file, width, height);
        ASSERT_EQ(width, static_cast<std::uint32_t>(c.size));
        ASSERT_EQ(height, static_cast<std::uint32_t>(c.size));
        // Four bytes a pixel: (8 * 64 + 8) * 4 = 2080 for the small skin. A failed decode leaves
        // rows empty, which the next assertion catches before the indexing.
        const std::size_t at = (static_cast<std::size_t>(c.row) * width + c.column) * 4;
        ASSERT_LT(at + 3, rows.size());
        EXPECT_EQ(rows[at], 1);
        EXPECT_EQ(rows[at + 1], 2);
        EXPECT_EQ(rows[at + 2], 3);
        EXPECT_EQ(rows[at + 3], 255);
    }
}
