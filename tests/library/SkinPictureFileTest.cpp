/*
 * Checks how a picture file is judged before it is accepted as a skin. The helpers write either a
 * real PNG of a chosen size or raw bytes into the test's folder, and LoadSkin turns the path into
 * an outcome, a size and, on success, a texture. Size is judged from the header before any
 * decoding, so a picture of the wrong size and an unreadable file give different outcomes.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "library/SkinPictureFile.h"
#include "platform/texture/PngCodec.h"

namespace {

namespace fs = std::filesystem;
using Outcome = SkinPictureFile::Outcome;

class SkinPictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(QUILLMAR_TEST_TMP) / "skin_picture_file" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::string png(const std::string& name, int w, int h, TextureFormat format = TextureFormat::RGBA32) {
        Texture2D t(w, h, format);
        t.SetPixel32(1, 2, {9, 8, 7, 255});
        const std::string path = (dir / name).string();
        // This helper returns a value, and the ASSERT macros work only in functions returning
        // void.
        EXPECT_EQ(PngCodec::Save(t, path), "");
        return path;
    }
    std::string bytes(const std::string& name, const std::vector<std::uint8_t>& data) {
        const std::string path = (dir / name).string();
        // The stream is a temporary, so the file is flushed and closed before its path is handed
        // back.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return path;
    }
    fs::path dir;
};

TEST_F(SkinPictureFileTest, OnlySkinSizesAreDecodedOthersAreRefusedByTheirHeader) {
    struct Case {
        int w, h;
        Outcome outcome;
    };
    for (const Case& c :
         {Case{64, 64, Outcome::Loaded}, Case{128, 128, Outcome::Loaded}, Case{64, 32, Outcome::WrongSize},
          Case{256, 256, Outcome::WrongSize}, Case{129, 128, Outcome::WrongSize},
          Case{128, 64, Outcome::WrongSize}, Case{1, 1, Outcome::WrongSize}}) {
        const auto result = SkinPictureFile::LoadSkin(png("p.png", c.w, c.h));
        EXPECT_EQ(result.outcome, c.outcome) << c.w << "x" << c.h;
        // The size is reported for refused pictures too, so a caller can say what was wrong.
        EXPECT_EQ(result.size, (SkinPictureFile::Size{std::uint32_t(c.w), std::uint32_t(c.h)}));
        EXPECT_EQ(result.texture != nullptr, c.outcome == Outcome::Loaded);
        if (result.texture) {
            // If only one of saving and loading flipped the rows, the marked pixel of a 64 high
            // picture would move from row 2 to row 61.
            EXPECT_EQ(result.texture->GetPixel32(1, 2), (Color32{9, 8, 7, 255}));
        }
    }
    // A picture without an alpha channel is accepted as well.
    const auto rgb = SkinPictureFile::LoadSkin(png("rgb.png", 64, 64, TextureFormat::RGB24));
    EXPECT_EQ(rgb.outcome, Outcome::Loaded);
}

TEST_F(SkinPictureFileTest, AHeaderClaimingAHugePictureIsRefusedWithoutReadingTheRest) {
    // A valid start of a PNG that claims 100000 x 100000 pixels, and nothing after the header.
    std::vector<std::uint8_t> header = {0x89, 'P',  'N',  'G',  '\r', '\n', 0x1A, '\n', 0,    0,
                                        0,    13,   'I',  'H',  'D',  'R',  0x00, 0x01, 0x86, 0xA0,
                                        0x00, 0x01, 0x86, 0xA0, 8,    6,    0,    0,    0};
    const auto result = SkinPictureFile::LoadSkin(bytes("bomb.png", header));
    // Nothing follows the header, so decoding first would have ended in Unreadable. WrongSize
    // shows that the size was judged first.
    EXPECT_EQ(result.outcome, Outcome::WrongSize);
    EXPECT_EQ(result.size, (SkinPictureFile::Size{100000, 100000}));

    // The same header claiming 64 x 64 is decoded, and the truncated rest makes it unreadable.
    header[18] = 0, header[19] = 64, header[16] = header[17] = 0;
    // Width fills bytes 16 to 19 and height bytes 20 to 23, highest byte first, so 64 needs only
    // the last byte of each.
    header[22] = 0, header[23] = 64, header[20] = header[21] = 0;
    const auto truncated = SkinPictureFile::LoadSkin(bytes("short.png", header));
    EXPECT_EQ(truncated.outcome, Outcome::Unreadable);
    EXPECT_FALSE(truncated.error.empty());
}

TEST_F(SkinPictureFileTest, WhatIsNoPngIsUnreadable) {
    // The content decides, not the extension. The JPEG sample is 24 bytes long, enough to hold
    // bytes where a PNG keeps its size, so skipping the signature check would produce WrongSize
    // instead.
    for (const auto& [name, data] : std::vector<std::pair<std::string, std::vector<std::uint8_t>>>{
             {"empty.png", {}},
             {"text.png", {'h', 'e', 'l', 'l', 'o'}},
             {"jpeg.png", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1,
                           1,    0,    0,    1,    0, 1,  0,   0,   0,   0,   0, 0}}}) {
        const auto result = SkinPictureFile::LoadSkin(bytes(name, data));
        EXPECT_EQ(result.outcome, Outcome::Unreadable) << name;
    }
    // A missing file shares the outcome of a damaged one.
    EXPECT_EQ(SkinPictureFile::LoadSkin((dir / "missing.png").string()).outcome, Outcome::Unreadable);
}

}  // namespace
