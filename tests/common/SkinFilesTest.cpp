/*
 * Checks the functions that write skins to disk: plain PNG files, the skin being edited, the scene
 * preview and the cache. Random textures are saved, loaded back through PngCodec and compared
 * pixel by pixel. The failure tests hold the writers to one rule: a write that fails throws
 * FileWriteError and leaves earlier files and preferences as they were. The preview test also
 * follows the copy through the scene composer to the Android side, which records the calls it
 * gets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "ShellCommonFixture.h"
#include "common/Config.h"
#include "common/LoggingAndroidSide.h"
#include "platform/files/FileWriteError.h"
#include "platform/texture/PngCodec.h"
#include "support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

// A skin of random pixels: every pixel differs, so a wrong row order or channel shows.
std::shared_ptr<Texture2D> noiseSkin(int size, TextureFormat format, unsigned seed) {
    // The seed makes the noise repeatable, and different seeds give a test skins that it can tell
    // apart.
    auto texture = std::make_shared<Texture2D>(size, size, format);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < texture->byteSize(); ++i)
        texture->data()[i] = static_cast<std::uint8_t>(random());
    return texture;
}

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

void expectSamePixels(const Texture2D& a, const Texture2D& b) {
    // ASSERT_ macros only leave the function they are in, so a size mismatch ends this helper
    // while the calling test carries on.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    EXPECT_EQ(a.GetPixels32(), b.GetPixels32());
}

using SkinFiles = ShellCommonFixture;

TEST_F(SkinFiles, DuplicateOfRgb24IsRgba32WithOpaqueAlpha) {
    const auto source = noiseSkin(64, TextureFormat::RGB24, 1);
    const std::vector<std::uint8_t> before(source->data(), source->data() + source->byteSize());
    const auto copy = CommonUtils::duplicateTexture(*source);
    ASSERT_EQ(copy->format(), TextureFormat::RGBA32);
    ASSERT_EQ(copy->width(), 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Rows are packed without padding at three bytes a pixel, so pixel (1, 2) starts at
            // byte (2 * 64 + 1) * 3 = 387.
            const std::uint8_t* rgb = source->data() + (y * 64 + x) * 3;
            ASSERT_EQ(copy->GetPixel32(x, y), (Color32{rgb[0], rgb[1], rgb[2], 255})) << x << "," << y;
        }
    }
    // Making the copy must not convert the source in place, so its bytes are compared with those
    // saved before the call.
    EXPECT_EQ(std::vector<std::uint8_t>(source->data(), source->data() + source->byteSize()), before);
    EXPECT_NE(copy.get(), source.get());
}

TEST_F(SkinFiles, PngRoundTripInBothFormats) {
    for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        const auto skin = noiseSkin(128, format, 2);
        const std::string path = (root / "skin.png").string();
        CommonUtils::saveTextureToPng(*skin, path);
        const PngDecodeResult back = PngCodec::Load(path);
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_EQ(back.texture->format(), TextureFormat::RGBA32);
        // Loading gives RGBA32 for both formats, so an RGB24 skin is first widened to opaque
        // RGBA32 to make the two comparable.
        expectSamePixels(*back.texture, *CommonUtils::duplicateTexture(*skin));
    }
}

TEST_F(SkinFiles, FailedWriteHalfWayLeavesTheOldFileIntact) {
    const fs::path path = root / "data" / "MySkin.png";
    const auto oldSkin = noiseSkin(64, TextureFormat::RGBA32, 3);
    CommonUtils::saveTextureToPng(*oldSkin, path.string());
    const std::vector<std::uint8_t> oldBytes = fileBytes(path);

    const auto newSkin = noiseSkin(64, TextureFormat::RGBA32, 4);
    {
        // Random pixels hardly compress: 64 * 64 * 4 is 16384 raw bytes, so the PNG runs into the
        // limit of 512 partway. The block ends the limit before the files are checked.
        const FileSizeLimit limit(512);
        EXPECT_THROW(CommonUtils::saveTextureToPng(*newSkin, path.string()), FileWriteError);
    }
    EXPECT_EQ(fileBytes(path), oldBytes);
    // The folder may hold nothing but the old file, so a writer that works through a temporary
    // file has to remove it on failure too.
    EXPECT_EQ(folderNames(path.parent_path()), std::vector<std::string>{"MySkin.png"})
        << "temporary file left";
}

struct FailingTarget {
    const char* name;
    // Called with the root from inside the test, because the folder does not exist yet when the
    // table is built. As a plain function pointer it accepts only lambdas without captures.
    fs::path (*make)(const fs::path& root);
};

void PrintTo(const FailingTarget& c, std::ostream* os) {
    *os << c.name;
}

class SkinFileFailures : public ShellCommonFixture, public ::testing::WithParamInterface<FailingTarget> {};

TEST_P(SkinFileFailures, AreReportedToTheCaller) {
    const fs::path target = GetParam().make(root);
    EXPECT_THROW(CommonUtils::saveTextureToPng(*noiseSkin(64, TextureFormat::RGBA32, 5), target.string()),
                 FileWriteError);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkinFileFailures,
    ::testing::Values(FailingTarget{"FolderMissing",
                                    [](const fs::path& r) { return r / "nowhere" / "a.png"; }},
                      FailingTarget{"ParentIsAFile",
                                    [](const fs::path& r) {
                                        std::ofstream(r / "plain") << "x";
                                        return r / "plain" / "a.png";
                                    }},
                      FailingTarget{"TargetIsAFolder",
                                    [](const fs::path& r) {
                                        // The inner folder makes the target a non-empty directory,
                                        // which can be neither overwritten by a file nor removed
                                        // in one simple step.
                                        fs::create_directories(r / "taken.png" / "inside");
                                        return r / "taken.png";
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkinFiles, EditingSkinIsWrittenInsideTheDataFolderWithItsMarker) {
    struct Case {
        bool steve;
        const char* marker;
    };
    for (const Case c : {Case{false, "isAlex"}, Case{true, "isSteve"}}) {
        Config::IS_STEVE_SKIN = c.steve;
        const auto skin = noiseSkin(64, TextureFormat::RGBA32, 6);
        CommonUtils::saveEditingSkin(*skin);
        const fs::path file = root / "data" / "Editing.png";
        ASSERT_TRUE(fs::exists(file));
        // This is the name that results from joining folder and file name without a separator.
        EXPECT_FALSE(fs::exists(root / "dataEditing.png")) << "nothing beside the data folder";
        expectSamePixels(*PngCodec::Load(file.string()).texture, *skin);
        EXPECT_EQ(PlayerPrefs::GetString("is_steve_or_alex"), c.marker);
    }
    Config::IS_STEVE_SKIN = true;
}

TEST_F(SkinFiles, EditingSkinMarkerStaysWhenTheFileWriteFails) {
    Config::IS_STEVE_SKIN = true;
    CommonUtils::saveEditingSkin(*noiseSkin(64, TextureFormat::RGBA32, 7));
    const std::vector<std::uint8_t> good = fileBytes(Config::EDIT_SKIN_PATH());

    // Switching the flag would change the marker to "isAlex" if the save went through.
    Config::IS_STEVE_SKIN = false;
    {
        const FileSizeLimit limit(512);
        EXPECT_THROW(CommonUtils::saveEditingSkin(*noiseSkin(64, TextureFormat::RGBA32, 8)), FileWriteError);
    }
    Config::IS_STEVE_SKIN = true;
    // The marker describes the skin in the file, so it may change only after the file has been
    // written. Otherwise the old skin would be loaded as the wrong type.
    EXPECT_EQ(PlayerPrefs::GetString("is_steve_or_alex"), "isSteve");
    EXPECT_EQ(fileBytes(Config::EDIT_SKIN_PATH()), good);
}

TEST_F(SkinFiles, ScenePreviewEmptiesTheFolderWritesTheComposedCopyAndStartsThePreview) {
    auto side = std::make_shared<LoggingAndroidSide>();
    AndroidBridge::SetSide(side);
    std::vector<bool> composedFor;
    // Stands in for the engine's composer: marks pixel (0, 0) so the written file shows it ran.
    CommonUtils::SetSceneComposer([&](std::shared_ptr<Texture2D> copy, bool isMale) {
        composedFor.push_back(isMale);
        copy->SetPixel32(0, 0, {1, 2, 3, 4});
        copy->Apply();
        return copy;
    });
    const auto skin = noiseSkin(64, TextureFormat::RGBA32, 9);
    const auto before = skin->GetPixels32();

    const fs::path folder = root / "data" / "Skin";
    // The first call leaves Female.png behind. Together with the stray folder and old.txt it gives
    // the second call something of each kind to clear away.
    CommonUtils::saveTexture2DToMale(*skin, false);
    fs::create_directories(folder / "stray");
    std::ofstream(folder / "old.txt") << "x";
    CommonUtils::saveTexture2DToMale(*skin, true);

    EXPECT_EQ(folderNames(folder), std::vector<std::string>{"Male.png"});
    const PngDecodeResult written = PngCodec::Load((folder / "Male.png").string());
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.texture->GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(written.texture->GetPixel32(5, 5), skin->GetPixel32(5, 5));
    // The composer painted pixel (0, 0), so this holds only if it was handed a copy and not the
    // caller's texture.
    EXPECT_EQ(skin->GetPixels32(), before) << "the caller's texture changed";
    EXPECT_EQ(composedFor, (std::vector<bool>{false, true}));
    EXPECT_EQ(side->calls(), (std::deque<std::string>{"starGame female", "starGame male"}));
}

TEST_F(SkinFiles, ScenePreviewWithoutComposerStillWritesTheCopy) {
    CommonUtils::saveTexture2DToMale(*noiseSkin(64, TextureFormat::RGB24, 10), false);
    const PngDecodeResult written = PngCodec::Load((root / "data" / "Skin" / "Female.png").string());
    ASSERT_TRUE(written.ok());
    // The RGB24 source has no alpha, so 255 shows that the file was written from the widened copy.
    EXPECT_EQ(written.texture->GetPixel32(3, 3).a, 255);
}

TEST_F(SkinFiles, CacheWriterCreatesItsFolder) {
    const auto skin = noiseSkin(64, TextureFormat::RGBA32, 11);
    const std::string path = Config::CACHE_IMG_DIR() + "/1234.png";
    // Makes sure that the folder is created by the writer and not by the fixture.
    ASSERT_FALSE(fs::exists(Config::CACHE_IMG_DIR()));
    CommonUtils::saveCacheTexture2DToPng(*skin, path);
    expectSamePixels(*PngCodec::Load(path).texture, *skin);
}

TEST_F(SkinFiles, WritersRefuseToWorkWithoutThePlatformFolders) {
    // With empty folders, a path built by joining would turn relative and land in the working
    // directory, so the writers have to throw instead. Even the cache writer, which is handed a
    // complete path, refuses.
    Application::SetFolders("", "");
    const auto skin = noiseSkin(64, TextureFormat::RGBA32, 12);
    EXPECT_THROW(CommonUtils::saveTexture2DToMale(*skin, true), FileWriteError);
    EXPECT_THROW(CommonUtils::saveEditingSkin(*skin), FileWriteError);
    EXPECT_THROW(CommonUtils::saveCacheTexture2DToPng(*skin, "1.png"), FileWriteError);
    EXPECT_FALSE(fs::exists("Editing.png"));
    // The failed save must not leave a marker for a skin that was never written.
    EXPECT_FALSE(PlayerPrefs::HasKey("is_steve_or_alex"));
}

}  // namespace
