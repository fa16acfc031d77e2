/*
 * Checks PngCodec in both directions, in memory and through files, with libspng as the independent
 * second opinion. Fixtures are written and read back by small helpers that use libspng directly,
 * so an error made the same way in Encode and Decode cannot cancel out. The tests then cover row
 * order, the conversion of the PNG kinds to two texture formats, damaged and truncated input, file
 * handling, and the size limits a caller can set. Failures are expected as results with an error
 * text, and the tests match a part of that text.
 */
#include "platform/texture/PngCodec.h"
#include "support/PngChunks.h"

#include <gtest/gtest.h>
#include <spng.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "../../support/AllocationWatch.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The defaults describe a 2 x 2 RGBA image with 8 bits per sample, and a test changes what it
// needs. The pixel bytes must match the width, height, colour type and depth, because the encoder
// is given them as they are.
struct RawImage {
    std::uint32_t width = 2, height = 2;
    std::uint8_t colorType = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    std::uint8_t bitDepth = 8;
    bool interlaced = false;
    Bytes pixels;  // rows from the top, in the PNG's own sample layout (big-endian 16-bit)
    std::vector<std::array<std::uint8_t, 3>> palette;
    std::vector<std::uint8_t> paletteAlpha;
    std::array<std::uint16_t, 3> rgbTransparent{};
    // A flag of its own is needed because the colour 0, 0, 0 is a valid transparent colour and
    // cannot stand for none.
    bool hasRgbTransparent = false;
};

// Writes a PNG of any kind straight through libspng, so the fixtures do not depend on PngCodec.
Bytes writeRaw(const RawImage& image) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    // Makes the encoder collect its output in memory. Without this option there would be no buffer
    // to fetch at the end.
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{image.width,
                   image.height,
                   image.bitDepth,
                   image.colorType,
                   0,
                   0,
                   static_cast<std::uint8_t>(image.interlaced ? 1 : 0)};
    EXPECT_EQ(spng_set_ihdr(ctx, &ihdr), 0);
    if (!image.palette.empty()) {
        spng_plte plte{};
        plte.n_entries = static_cast<std::uint32_t>(image.palette.size());
        for (std::size_t i = 0; i < image.palette.size(); ++i) {
            plte.entries[i] = {image.palette[i][0], image.palette[i][1], image.palette[i][2], 255};
        }
        EXPECT_EQ(spng_set_plte(ctx, &plte), 0);
    }
    // A single PNG chunk type carries both forms of transparency: a list of alphas for palette
    // images, one colour for truecolour images. The struct is filled for both, and the image's
    // colour type decides which part libspng writes.
    if (!image.paletteAlpha.empty() || image.hasRgbTransparent) {
        spng_trns trns{};
        trns.red = image.rgbTransparent[0];
        trns.green = image.rgbTransparent[1];
        trns.blue = image.rgbTransparent[2];
        // The list may be shorter than the palette; by the PNG standard the remaining entries are
        // opaque.
        trns.n_type3_entries = static_cast<std::uint32_t>(image.paletteAlpha.size());
        for (std::size_t i = 0; i < image.paletteAlpha.size(); ++i)
            trns.type3_alpha[i] = image.paletteAlpha[i];
        EXPECT_EQ(spng_set_trns(ctx, &trns), 0);
    }
    // SPNG_FMT_PNG passes the pixels in the image's own format without conversion, and the
    // finalize flag adds the end chunk that completes the file.
    EXPECT_EQ(
        spng_encode_image(ctx, image.pixels.data(), image.pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE),
        0);
    std::size_t length = 0;
    int error = 0;
    // The call hands ownership of the buffer to the caller. It comes from malloc, so it is copied
    // into the vector and released with free.
    auto* buffer = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx, &length, &error));
    Bytes bytes(buffer, buffer + length);
    std::free(buffer);
    spng_ctx_free(ctx);
    return bytes;
}

// Decodes with libspng alone into RGBA8 rows from the top: the independent view of a file.
Bytes readRawRgba(const Bytes& png) {
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, png.data(), png.size());
    std::size_t size = 0;
    spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
    Bytes out(size);
    // The flag applies the transparency chunk, if there is one, to the alpha channel. Rows come
    // out as in the file, without the flip that PngCodec makes.
    EXPECT_EQ(spng_decode_image(ctx, out.data(), out.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS), 0);
    spng_ctx_free(ctx);
    return out;
}

Bytes withClaimedSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    return PngChunks::WithClaimedSize(std::move(png), width, height);
}

// 16-bit samples in the host order that libspng's encoder expects, given as (high, low) byte pairs.
Bytes samples16(std::initializer_list<std::uint16_t> values) {
    Bytes bytes(values.size() * 2);
    // Copies the samples in the machine's own byte order, two bytes each; libspng turns them into
    // the order of the file when it encodes.
    std::memcpy(bytes.data(), std::data(values), bytes.size());
    return bytes;
}

Texture2D randomTexture(int size, TextureFormat format, unsigned seed) {
    Texture2D texture(size, size, format);
    // The standard fixes the sequence of mt19937 for a given seed, so a failing texture can be
    // made again exactly.
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < texture.byteSize(); ++i)
        texture.data()[i] = static_cast<std::uint8_t>(random());
    return texture;
}

Bytes smallRgbaPng() {
    RawImage image;
    image.width = 8;
    image.height = 8;
    // All 256 bytes are equal, so the compressed data is tiny. Tests that cut or patch the file at
    // fixed offsets rely on this simple layout.
    image.pixels.assign(8 * 8 * 4, 0x80);
    return writeRaw(image);
}

fs::path testFolder(const std::string& name) {
    const fs::path folder = fs::path(QUILLMAR_TEST_TMP) / "png" / name;
    // Clearing the folder first removes what an earlier run left. Tests that count the files in
    // it, or create a fifo there, would fail otherwise.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(PngCodecTest, EncodeThenDecodeGivesTheSamePixelsAndFormat) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        for (int size : {1, 64, 128}) {
            SCOPED_TRACE(testing::Message()
                         << size << (format == TextureFormat::RGB24 ? " RGB24" : " RGBA32"));
            // The size doubles as the seed, so each size gets its own pixels and both formats use
            // the same random sequence.
            const Texture2D original = randomTexture(size, format, static_cast<unsigned>(size));
            const PngEncodeResult png = PngCodec::Encode(original);
            ASSERT_TRUE(png.ok()) << png.error;
            const PngDecodeResult back = PngCodec::Decode(png.bytes);
            ASSERT_TRUE(back.ok()) << back.error;
            EXPECT_EQ(back.texture->format(), format);
            EXPECT_EQ(back.texture->width(), size);
            EXPECT_EQ(back.texture->height(), size);
            EXPECT_EQ(Bytes(back.texture->data(), back.texture->data() + back.texture->byteSize()),
                      Bytes(original.data(), original.data() + original.byteSize()));
        }
    }
}

TEST(PngCodecTest, TextureRowYIsPngRowHeightMinusOneMinusY) {
    Texture2D texture(3, 4);
    texture.SetPixel32(0, 0, {255, 0, 0, 255});  // bottom-left
    texture.SetPixel32(2, 3, {0, 0, 255, 255});  // top-right
    // The file is read without PngCodec here. A flip missing from both Encode and Decode would
    // pass a round trip, but not this check.
    const Bytes rows = readRawRgba(PngCodec::Encode(texture).bytes);
    auto pngPixel = [&](int column, int row) {
        // Rows are 3 pixels of 4 bytes: column 0 of row 3 starts at byte (3 * 3 + 0) * 4 = 36.
        // Texture row 0 lands there, since 4 - 1 - 0 = 3.
        const std::uint8_t* p = rows.data() + (row * 3 + column) * 4;
        return Color32{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pngPixel(0, 3), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pngPixel(2, 0), (Color32{0, 0, 255, 255}));

    // And the other way: the first PNG row is the texture's top row.
    RawImage image;
    image.width = 1;
    image.height = 2;
    image.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    const PngDecodeResult decoded = PngCodec::Decode(writeRaw(image));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->GetPixel32(0, 1), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(decoded.texture->GetPixel32(0, 0), (Color32{5, 6, 7, 8}));
}

struct KindCase {
    const char* name;
    RawImage image;
    TextureFormat format;
    Color32 top;     // texture pixel (0, 1)
    Color32 bottom;  // texture pixel (0, 0)
};

TEST(PngCodecTest, EveryKindOfPngDecodesToRgb24OrRgba32) {
    auto image = [](std::uint8_t colorType, std::uint8_t depth, Bytes pixels) {
        RawImage r;
        r.width = 1;
        r.height = 2;
        r.colorType = colorType;
        r.bitDepth = depth;
        r.pixels = std::move(pixels);
        return r;
    };
    // The pixels are palette indices, with the top pixel using entry 1 and the bottom one entry 0.
    // The reversed order shows a decoder that ignores the indices.
    RawImage palette = image(SPNG_COLOR_TYPE_INDEXED, 8, {1, 0});
    palette.palette = {{10, 20, 30}, {40, 50, 60}};
    RawImage paletteAlpha = palette;
    paletteAlpha.paletteAlpha = {0, 128};
    RawImage rgbKey = image(SPNG_COLOR_TYPE_TRUECOLOR, 8, {1, 2, 3, 9, 9, 9});
    rgbKey.hasRgbTransparent = true;
    // The bottom pixel has exactly this colour, so it decodes with alpha 0. An alpha channel is
    // then needed, which is why the case expects RGBA32 although the file is truecolour without
    // alpha.
    rgbKey.rgbTransparent = {9, 9, 9};
    RawImage interlaced = image(SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8});
    interlaced.interlaced = true;

    // Truecolour without transparency gives RGB24 and all other kinds give RGBA32, even opaque
    // greys and palettes. 16-bit samples keep their high byte: 0x04ff becomes 4, where rounding
    // would give 5. In the 1-bit case each row fills a byte of its own and the highest bit is the
    // pixel, so 0x80 is a set pixel and scales to 255.
    const std::vector<KindCase> cases = {
        {"rgb",
         image(SPNG_COLOR_TYPE_TRUECOLOR, 8, {1, 2, 3, 4, 5, 6}),
         TextureFormat::RGB24,
         {1, 2, 3, 255},
         {4, 5, 6, 255}},
        {"rgb 16-bit",
         image(SPNG_COLOR_TYPE_TRUECOLOR, 16, samples16({0x0100, 0x0200, 0x0300, 0x04ff, 0x0500, 0x0600})),
         TextureFormat::RGB24,
         {1, 2, 3, 255},
         {4, 5, 6, 255}},
        {"rgb with a transparent colour", rgbKey, TextureFormat::RGBA32, {1, 2, 3, 255}, {9, 9, 9, 0}},
        {"rgba",
         image(SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8}),
         TextureFormat::RGBA32,
         {1, 2, 3, 4},
         {5, 6, 7, 8}},
        {"rgba 16-bit",
         image(SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 16,
               samples16({0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700, 0x08ff})),
         TextureFormat::RGBA32,
         {1, 2, 3, 4},
         {5, 6, 7, 8}},
        {"grey",
         image(SPNG_COLOR_TYPE_GRAYSCALE, 8, {7, 200}),
         TextureFormat::RGBA32,
         {7, 7, 7, 255},
         {200, 200, 200, 255}},
        {"grey 1-bit",
         image(SPNG_COLOR_TYPE_GRAYSCALE, 1, {0x80, 0x00}),
         TextureFormat::RGBA32,
         {255, 255, 255, 255},
         {0, 0, 0, 255}},
        {"grey alpha",
         image(SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, 8, {7, 100, 200, 0}),
         TextureFormat::RGBA32,
         {7, 7, 7, 100},
         {200, 200, 200, 0}},
        {"palette", palette, TextureFormat::RGBA32, {40, 50, 60, 255}, {10, 20, 30, 255}},
        {"palette with alpha", paletteAlpha, TextureFormat::RGBA32, {40, 50, 60, 128}, {10, 20, 30, 0}},
        {"interlaced", interlaced, TextureFormat::RGBA32, {1, 2, 3, 4}, {5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PngDecodeResult decoded = PngCodec::Decode(writeRaw(c.image));
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        EXPECT_EQ(decoded.texture->format(), c.format);
        EXPECT_EQ(decoded.texture->GetPixel32(0, 1), c.top);
        EXPECT_EQ(decoded.texture->GetPixel32(0, 0), c.bottom);
    }
}

TEST(PngCodecTest, InterlacedImagesDecodeLikeTheirPlainTwins) {
    RawImage plain;
    // Neither side is a multiple of 8, so the interlacing passes have uneven sizes, and each of
    // the seven passes holds some pixels. The 1 x 2 image in the table above leaves most of them
    // empty.
    plain.width = 13;
    plain.height = 11;
    std::mt19937 random(7);
    for (std::uint32_t i = 0; i < plain.width * plain.height * 4; ++i) {
        plain.pixels.push_back(static_cast<std::uint8_t>(random()));
    }
    RawImage interlaced = plain;
    interlaced.interlaced = true;
    const PngDecodeResult a = PngCodec::Decode(writeRaw(plain));
    const PngDecodeResult b = PngCodec::Decode(writeRaw(interlaced));
    ASSERT_TRUE(a.ok() && b.ok()) << a.error << b.error;
    EXPECT_EQ(a.texture->GetPixels32(), b.texture->GetPixels32());
}

struct BadCase {
    const char* name;
    Bytes bytes;
    const char* errorWord;
};

TEST(PngCodecTest, BrokenInputGivesAnErrorAndNoTexture) {
    const Bytes good = smallRgbaPng();
    Bytes badHeaderCrc = good;
    badHeaderCrc[PngChunks::kIhdrCrc] ^= 0xFF;
    Bytes badDataCrc = good;
    // The end chunk takes the last 12 bytes, and the 4 bytes before it are the image data's CRC.
    // Going 2 back from the end chunk changes the third of those 4.
    badDataCrc[good.size() - 12 - 2] ^= 0xFF;  // the CRC of the chunk before IEND (IDAT)
    Bytes badData = good;
    // Skips the header's 4 CRC bytes and then the 8 bytes of length and type of the next chunk,
    // which lands on the fourth byte of its compressed data.
    badData[PngChunks::kIhdrCrc + 4 + 8 + 3] ^= 0x5A;  // inside the compressed image data, CRC left stale
    const std::string text = "definitely not an image";

    // The cuts are chosen by layout. 20 bytes are the signature (8), the header chunk's length and
    // type (8) and its width (4). Taking 20 off the end removes the end chunk (12), a CRC (4) and
    // 4 bytes of compressed data. 8193 is the first size past the limit. The last case claims 64
    // rows while the data holds 8, and its loose word accepts any message that mentions PNG.
    const std::vector<BadCase> cases = {
        {"empty", {}, "no data"},
        {"text", Bytes(text.begin(), text.end()), "not a PNG"},
        {"signature only", Bytes(good.begin(), good.begin() + 8), "truncated"},
        {"cut in the header", Bytes(good.begin(), good.begin() + 20), "truncated"},
        {"cut in the image data", Bytes(good.begin(), good.begin() + static_cast<long>(good.size()) - 20),
         "truncated"},
        {"header checksum", badHeaderCrc, "checksum"},
        {"image data checksum", badDataCrc, "checksum"},
        {"image data changed", badData, "corrupt"},
        {"huge both ways", withClaimedSize(good, 100000, 100000), "larger than 8192"},
        {"too wide", withClaimedSize(good, 8193, 1), "larger than 8192"},
        {"too tall", withClaimedSize(good, 1, 1u << 30), "larger than 8192"},
        {"zero width", withClaimedSize(good, 0, 8), "invalid PNG"},
        {"claims more rows than it has", withClaimedSize(good, 8, 64), "PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PngDecodeResult result = PngCodec::Decode(c.bytes);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.texture, nullptr);
        EXPECT_NE(result.error.find(c.errorWord), std::string::npos) << result.error;
    }
}

TEST(PngCodecTest, EveryTruncationFailsCleanly) {
    const Bytes good = smallRgbaPng();
    // The last 12 bytes are the end chunk: without them every pixel and checksum is still there.
    for (std::size_t length = 0; length + 12 < good.size(); ++length) {
        const PngDecodeResult result =
            PngCodec::Decode(Bytes(good.begin(), good.begin() + static_cast<long>(length)));
        ASSERT_FALSE(result.ok()) << length << " of " << good.size();
        ASSERT_FALSE(result.error.empty());
    }
}

TEST(PngCodecTest, SaveAndLoadRoundTripThroughAFile) {
    const fs::path folder = testFolder("roundtrip");
    const Texture2D original = randomTexture(64, TextureFormat::RGBA32, 3);
    const std::string path = (folder / "skin.png").string();
    // Save returns the error text, and an empty string means success.
    ASSERT_EQ(PngCodec::Save(original, path), "");
    const PngDecodeResult loaded = PngCodec::Load(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.texture->GetPixels32(), original.GetPixels32());

    // Saving again replaces the file and leaves nothing else in the folder.
    ASSERT_EQ(PngCodec::Save(randomTexture(128, TextureFormat::RGB24, 4), path), "");
    EXPECT_EQ(PngCodec::Load(path).texture->width(), 128);
    // A default directory_iterator is the end marker, so the distance is the number of entries.
    // One entry means that no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(PngCodecTest, SaveLeavesAUsersTmpFileBesideTheTargetAlone) {
    const fs::path folder = testFolder("usertmp");
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before Save runs.
    std::ofstream(folder / "skin.png.tmp") << "mine";
    const std::string path = (folder / "skin.png").string();
    ASSERT_EQ(PngCodec::Save(randomTexture(64, TextureFormat::RGBA32, 5), path), "");
    // The second save replaces an existing file, which must spare the neighbour just as the first
    // save did.
    ASSERT_EQ(PngCodec::Save(randomTexture(64, TextureFormat::RGBA32, 6), path), "");
    EXPECT_TRUE(PngCodec::Load(path).ok());
    std::ifstream mine(folder / "skin.png.tmp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mine), {}), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(PngCodecTest, FileProblemsAreReportedNotThrown) {
    const fs::path folder = testFolder("problems");
    const PngDecodeResult missing = PngCodec::Load((folder / "missing.png").string());
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(PngCodec::Load(folder.string()).ok());

    const std::string intoMissingFolder = (folder / "no" / "such" / "skin.png").string();
    // Save does not create missing folders; it reports the failure and leaves nothing at the path.
    EXPECT_NE(PngCodec::Save(Texture2D(4, 4), intoMissingFolder), "");
    EXPECT_FALSE(fs::exists(intoMissingFolder));

    std::ofstream(folder / "fake.png") << "hello";
    EXPECT_NE(PngCodec::Load((folder / "fake.png").string()).error.find("not a PNG"), std::string::npos);
    EXPECT_FALSE(PngCodec::Encode(Texture2D(0, 0)).ok());
}

Bytes pngOfSize(int width, int height) {
    const PngEncodeResult png = PngCodec::Encode(Texture2D(width, height));
    // A fatal ASSERT needs a function that returns void, so this helper records the failure with
    // EXPECT and goes on to return whatever bytes there are.
    EXPECT_TRUE(png.ok()) << png.error;
    return png.bytes;
}

TEST(PngCodecTest, TheCallersLimitsAcceptOnlyTheirSizes) {
    struct Case {
        const char* name;
        Bytes bytes;
        PngLimits limits;
        const char* refusal;  // empty: decoded
    };
    const Bytes huge = withClaimedSize(smallRgbaPng(), 8192, 8192);
    // The refusal text names the size found and the sizes accepted, and the longest entry pins
    // that wording. The last row has an empty refusal but is not decoded: the loop recognises it
    // by its byte count before it looks at the text.
    const std::vector<Case> cases = {
        {"skin 64", pngOfSize(64, 64), PngLimits::Skin(), ""},
        {"skin 128", pngOfSize(128, 128), PngLimits::Skin(), ""},
        {"half skin as a skin", pngOfSize(64, 32), PngLimits::Skin(),
         "64 x 32 pixels; accepted: 64 x 64, 128 x 128"},
        {"half skin where accepted", pngOfSize(64, 32), PngLimits::SkinOrHalfSkin(), ""},
        {"128 x 64", pngOfSize(128, 64), PngLimits::SkinOrHalfSkin(), "128 x 64 pixels; accepted"},
        {"one pixel", pngOfSize(1, 1), PngLimits::Skin(), "1 x 1 pixels"},
        {"a header claiming 8192 x 8192", huge, PngLimits::Skin(), "8192 x 8192 pixels; accepted"},
        {"any picture", pngOfSize(300, 7), PngLimits::General(), ""},
        {"larger than the skin file size", Bytes(PngLimits::kSkinFileBytes + 1, 0x89), PngLimits::Skin(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.bytes;
        const bool oversized = bytes.size() > PngLimits::kSkinFileBytes;
        // Gives the oversized filler a real PNG start with a header that the skin limits would
        // refuse as well. Expecting the 1 MiB message shows that the byte count is judged before
        // the header.
        if (oversized) std::copy(huge.begin(), huge.end(), bytes.begin());
        const PngDecodeResult result = PngCodec::Decode(bytes, c.limits);
        if (oversized) {
            EXPECT_FALSE(result.ok());
            EXPECT_NE(result.error.find("larger than 1 MiB"), std::string::npos) << result.error;
        } else if (std::string(c.refusal).empty()) {
            EXPECT_TRUE(result.ok()) << result.error;
        } else {
            EXPECT_FALSE(result.ok());
            EXPECT_NE(result.error.find(c.refusal), std::string::npos) << result.error;
            // The dimensions are filled in even when the image is refused, so a caller can tell
            // the user what size was found.
            EXPECT_GT(result.width, 0u);
            EXPECT_GT(result.height, 0u);
        }
    }
}

// A 69-byte file that claims 8192 x 8192: the general limits let the decoder allocate its 256 MiB
// of pixels before the data runs out; a skin load refuses it from the header and allocates nothing
// of that size, from memory and from a file alike.
TEST(PngCodecTest, ASkinLoadRefusesAHugeHeaderBeforeAllocatingItsPixels) {
    if (!AllocationWatch::available()) GTEST_SKIP() << "needs the AddressSanitizer build (debug preset)";
    const Bytes huge = withClaimedSize(smallRgbaPng(), 8192, 8192);
    const fs::path file = testFolder("huge") / "claims.png";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    // Leaves room for a whole skin file of up to 1 MiB and ordinary overhead, while staying far
    // below the 256 MiB that the claimed pixels would take.
    constexpr std::size_t kSmall = 2 * 1024 * 1024;
    {
        // The block ends this watch before the second one starts, so the large allocation made on
        // purpose below is not counted against the skin loads.
        AllocationWatch watch;
        EXPECT_FALSE(PngCodec::Decode(huge, PngLimits::Skin()).ok());
        EXPECT_FALSE(PngCodec::Load(file.string(), PngLimits::Skin()).ok());
        EXPECT_LT(watch.largestBlock(), kSmall);
    }
    AllocationWatch general;
    // The counter-check: without it, a watch that records nothing would let the small limit above
    // pass as well.
    EXPECT_FALSE(PngCodec::Decode(huge).ok());
    EXPECT_GE(general.largestBlock(), std::size_t{8192} * 8192 * 4) << "the watch sees the general case";
}

TEST(PngCodecTest, ASkinFileIsReadOnlyWhenItIsASmallRegularFile) {
    const fs::path folder = testFolder("skinfiles");
    // Opening a fifo for reading normally waits until someone writes to it, and nobody does here.
    // A loader that opened it in the plain way would hang instead of failing.
    ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0600), 0);
    std::ofstream(folder / "big.png", std::ios::binary) << std::string(PngLimits::kSkinFileBytes + 1, 'x');
    // The link leads to a device that never ends, so reading it whole would not finish. The
    // expected reason shows that the link's target is judged, not the link's name.
    fs::create_symlink("/dev/zero", folder / "zero.png");
    const std::pair<const char*, const char*> cases[] = {{"fifo.png", "not a regular file"},
                                                         {"big.png", "larger than 1 MiB"},
                                                         {"zero.png", "not a regular file"}};
    for (const auto& [name, reason] : cases) {
        const PngDecodeResult result = PngCodec::Load((folder / name).string(), PngLimits::Skin());
        EXPECT_FALSE(result.ok()) << name;
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
    }
}

}  // namespace
