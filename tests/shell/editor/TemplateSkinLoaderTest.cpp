/*
 * Checks where TemplateSkinLoader takes a skin from (the search folders in their order, then the
 * painter) and which PNG files it accepts as skins. The fixture gives each case an empty folder of
 * its own, where some cases put broken, odd-sized or oversized files. The search folders belong to
 * the loader, not to the fixture, so a case sets them before it loads by name and TearDown clears
 * them for the next one. Expected pixels come from decoding the shipped file directly or from
 * calling the painter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/Debug.h"
#include "platform/texture/PngCodec.h"
#include "shell/TemplateSkinLoader.h"
#include "support/PngChunks.h"
#include "templates/SkinTemplatePainter.h"

#include "../../support/AllocationWatch.h"

namespace {
const std::string kShipped = QUILLMAR_SOURCE_DIR "/assets/templates";

class TemplateSkinLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetStderrEnabled(false);
        // One folder per test: ctest runs the cases of this program side by side.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterised cases contain slashes, which would nest folders:
        // "Names/ShippedTemplateTest" and its case ending in "/steve_64" become one flat name with
        // underscores.
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::path(QUILLMAR_TEST_TMP) / "template_loader" / name;
        // Files left by an earlier run would break the cases that count on a file being absent.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        TemplateSkinLoader::SetSearchFolders({});
        Debug::SetStderrEnabled(true);
    }
    std::filesystem::path dir;
};

// `size` is the expected width and height; it repeats the number in the name, so a file of other
// dimensions under that name fails.
struct Template {
    const char* name;
    int size;
};

class ShippedTemplateTest : public TemplateSkinLoaderTest, public ::testing::WithParamInterface<Template> {};

TEST_P(ShippedTemplateTest, LoadsTheShippedFileAsAnRgbaPointFilteredSkin) {
    TemplateSkinLoader::SetSearchFolders({kShipped});
    auto texture = TemplateSkinLoader::Load(GetParam().name);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), GetParam().size);
    EXPECT_EQ(texture->height(), GetParam().size);
    EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
    EXPECT_EQ(texture->filterMode(), FilterMode::Point);
    // The file is decoded a second time without the loader. A painted fallback would also have the
    // right size, so only the pixels can show that the file was used.
    auto file = PngCodec::Load(kShipped + "/" + GetParam().name + ".png");
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(texture->GetPixels32(), file.texture->GetPixels32());
}

INSTANTIATE_TEST_SUITE_P(Names, ShippedTemplateTest,
                         ::testing::Values(Template{"steve_64", 64}, Template{"alex_64", 64},
                                           Template{"steve_128", 128}, Template{"alex_128", 128}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateSkinLoaderTest, AnUnusableFileGivesWayToTheNextFolder) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader looks. This folder is listed first below, so the loader meets the broken file before
    // the shipped one.
    std::ofstream(dir / "steve_64.png") << "not a png";
    TemplateSkinLoader::SetSearchFolders({dir.string(), kShipped});
    auto texture = TemplateSkinLoader::Load("steve_64");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixels32(), PngCodec::Load(kShipped + "/steve_64.png").texture->GetPixels32());
}

TEST_F(TemplateSkinLoaderTest, WithoutAFileTheTemplateIsPainted) {
    TemplateSkinLoader::SetSearchFolders({dir.string()});
    auto texture = TemplateSkinLoader::Load("alex_128");
    ASSERT_NE(texture, nullptr);
    // The name alex_128 has to lead to the painter arguments false and 128; the folder searched is
    // empty, so no file can supply these pixels.
    EXPECT_EQ(texture->GetPixels32(), SkinTemplatePainter::Paint(false, 128)->GetPixels32());
}

TEST_F(TemplateSkinLoaderTest, AnUnknownNameGivesNothing) {
    // The first name has the right form but a size that is not among the templates; the second
    // ends in a real template name but would step out of a search folder if joined to its path.
    EXPECT_EQ(TemplateSkinLoader::Load("steve_32"), nullptr);
    EXPECT_EQ(TemplateSkinLoader::Load("../steve_64"), nullptr);
}

struct FileCase {
    const char* label;
    int width, height;
    TextureFormat format;
    bool usable;
};

class SkinFileTest : public TemplateSkinLoaderTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SkinFileTest, OnlySquareSkinsOf64Or128AreTaken) {
    const FileCase& p = GetParam();
    Texture2D picture(p.width, p.height, p.format);
    const std::string path = (dir / "skin.png").string();
    ASSERT_EQ(PngCodec::Save(picture, path), "");
    auto loaded = TemplateSkinLoader::LoadSkinFile(path);
    // Compares in both directions: a refused size must give null just as strictly as an accepted
    // one must give a texture.
    EXPECT_EQ(loaded != nullptr, p.usable);
    if (loaded) {
        EXPECT_EQ(loaded->format(), TextureFormat::RGBA32) << "an RGB file becomes RGBA";
    }
}

// Each refused row breaks one rule: 64 x 32 has a good width but is not square, while 32 and 256
// are square but lie below and above the accepted sizes.
INSTANTIATE_TEST_SUITE_P(Sizes, SkinFileTest,
                         ::testing::Values(FileCase{"Rgba64", 64, 64, TextureFormat::RGBA32, true},
                                           FileCase{"Rgb128", 128, 128, TextureFormat::RGB24, true},
                                           FileCase{"Old64x32", 64, 32, TextureFormat::RGBA32, false},
                                           FileCase{"Square32", 32, 32, TextureFormat::RGBA32, false},
                                           FileCase{"Square256", 256, 256, TextureFormat::RGBA32, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// A small PNG whose header claims width x height (checksum fixed), its data that of an 8 x 8 image.
std::vector<std::uint8_t> claimingSize(std::uint32_t width, std::uint32_t height) {
    return PngChunks::WithClaimedSize(PngCodec::Encode(Texture2D(8, 8)).bytes, width, height);
}

// The editing file and a template file are skin loads: a file that claims 8192 x 8192 is refused
// from its header, and the pixels it claims are never allocated.
TEST_F(TemplateSkinLoaderTest, AFileClaimingAHugeImageCostsNoPixelMemory) {
    if (!AllocationWatch::available()) GTEST_SKIP() << "needs the AddressSanitizer build (debug preset)";
    const std::vector<std::uint8_t> huge = claimingSize(8192, 8192);
    for (const char* name : {"Editing.png", "steve_64.png"}) {
        // Binary mode keeps the bytes as they are; a text stream may translate line ends, and the
        // file would then fail for another reason than its claimed size.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    }
    TemplateSkinLoader::SetSearchFolders({dir.string(), kShipped});
    // Made only after the files are written and the folders set, so the preparation lies before
    // the watch.
    AllocationWatch watch;
    EXPECT_EQ(TemplateSkinLoader::LoadSkinFile((dir / "Editing.png").string()), nullptr);
    // Loading by name meets the huge steve_64.png first and has to go on to the shipped folder;
    // the width of 64 shows that it did.
    auto shipped = TemplateSkinLoader::Load("steve_64");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->width(), 64);
    // At four bytes a pixel the claimed image would need 8192 x 8192 x 4 bytes, 256 MiB, far over
    // this limit of 4 MiB. The shipped skin needs 64 x 64 x 4 bytes, 16 KiB, and fits easily.
    EXPECT_LT(watch.largestBlock(), std::size_t{4} * 1024 * 1024);
}

TEST_F(TemplateSkinLoaderTest, AMissingFileIsNoSkin) {
    EXPECT_EQ(TemplateSkinLoader::LoadSkinFile((dir / "none.png").string()), nullptr);
    EXPECT_EQ(TemplateSkinLoader::LoadSkinFile(""), nullptr);
}
}  // namespace
