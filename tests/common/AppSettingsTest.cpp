#include "common/AppSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ShellCommonFixture.h"

namespace {

using AppSettingsTest = ShellCommonFixture;

TEST_F(AppSettingsTest, FileThenCommandLineWithLaterSourcesWinning) {
    const std::filesystem::path file = root / "quillmar.conf";
    std::ofstream(file) << "# market of the test\n"
                           "host = http://127.0.0.1:9000/\n"
                           "sign=-42\n"
                           "\n"
                           "score_url = https://store.test/app\r\n"
                           "sdk_version = 31\n"
                           "game_skin_dir = /games/skins/\n";
    AppSettings settings;
    ASSERT_TRUE(settings.LoadFile(file.string()));
    EXPECT_TRUE(settings.errors.empty()) << settings.errors.front();
    EXPECT_EQ(settings.host, "http://127.0.0.1:9000/api/web/index.php/skinservice/");
    EXPECT_EQ(settings.sign, -42);
    EXPECT_EQ(settings.scoreUrl, "https://store.test/app");
    EXPECT_EQ(settings.sdkVersion, 31);
    EXPECT_EQ(settings.gameSkinDir, "/games/skins");

    const std::vector<std::string> rest =
        settings.ApplyArguments({"--data-dir", "/d", "--sign", "7", "--host=https://market.test",
                                 "--settings", file.string(), "--sdk-version", "28", "extra"});
    EXPECT_TRUE(settings.errors.empty());
    EXPECT_EQ(rest, (std::vector<std::string>{"--data-dir", "/d", "extra"}));
    EXPECT_EQ(settings.sign, 7);
    EXPECT_EQ(settings.host, "https://market.test/api/web/index.php/skinservice/");
    EXPECT_EQ(settings.sdkVersion, 28);

    settings.Apply();
    EXPECT_EQ(Config::HOST, settings.host);
    EXPECT_EQ(Config::SIGN, 7);
    EXPECT_EQ(Config::SCORE_URL, "https://store.test/app");
    EXPECT_EQ(Config::PE_MC_SKIN_PATH(), "/games/skins/custom.png");
    EXPECT_EQ(CommonUtils::getAndroidSdkVersion(), 28);
    AppSettings().Apply();
}

TEST_F(AppSettingsTest, FromCommandLineReadsTheNamedFileThenTheOptions) {
    const std::filesystem::path defaultFile = root / "quillmar.conf";
    const std::filesystem::path named = root / "named.conf";
    std::ofstream(defaultFile) << "sign = 1\n";
    std::ofstream(named) << "sign = 2\nsdk_version = 33\n";

    std::vector<std::string> rest;
    AppSettings settings = AppSettings::FromCommandLine({"--settings", named.string(), "--sign", "3", "x"},
                                                        defaultFile.string(), &rest);
    EXPECT_TRUE(settings.errors.empty());
    EXPECT_EQ(settings.sign, 3);
    EXPECT_EQ(settings.sdkVersion, 33);
    EXPECT_EQ(rest, std::vector<std::string>{"x"});

    EXPECT_EQ(AppSettings::FromCommandLine({}, defaultFile.string()).sign, 1);
    EXPECT_TRUE(AppSettings::FromCommandLine({}, (root / "none.conf").string()).errors.empty());
    EXPECT_EQ(
        AppSettings::FromCommandLine({"--settings", (root / "none.conf").string()}, defaultFile.string())
            .errors.size(),
        1u);
}

TEST_F(AppSettingsTest, TheGalleryFolderComesFromTheFileOrTheOption) {
    AppSettings settings;
    EXPECT_EQ(settings.galleryDir, "") << "empty: the Pictures folder's album";
    settings.LoadText("gallery_dir = /pictures/skins/\n");
    EXPECT_EQ(settings.galleryDir, "/pictures/skins");
    settings.ApplyArguments({"--gallery-dir", "/tmp/album"});
    EXPECT_EQ(settings.galleryDir, "/tmp/album");
    settings.ApplyArguments({"--gallery-dir="});
    EXPECT_EQ(settings.galleryDir, "/tmp/album") << "an empty folder is refused";
    EXPECT_EQ(settings.errors.size(), 1u);
    settings.Apply();
    EXPECT_EQ(Config::GALLERY_DIR, "/tmp/album");
    AppSettings().Apply();
    EXPECT_EQ(Config::GALLERY_DIR, "");
}

TEST_F(AppSettingsTest, DefaultsPointAtTheLocalMarket) {
    const AppSettings settings;
    EXPECT_EQ(settings.host, "http://127.0.0.1:8765/api/web/index.php/skinservice/");
    EXPECT_EQ(settings.sdkVersion, AndroidBridge::DEFAULT_SDK_VERSION);
    EXPECT_FALSE(AppSettings().LoadFile((root / "missing.conf").string()));
}

struct BadLine {
    const char* text;
    const char* errorPart;
};

void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.text;
}

class AppSettingsBadInput : public ::testing::TestWithParam<BadLine> {};

TEST_P(AppSettingsBadInput, IsReportedAndLeavesTheValue) {
    AppSettings settings;
    const AppSettings defaults;
    settings.LoadText(GetParam().text);
    ASSERT_EQ(settings.errors.size(), 1u);
    EXPECT_NE(settings.errors[0].find(GetParam().errorPart), std::string::npos) << settings.errors[0];
    EXPECT_EQ(settings.host, defaults.host);
    EXPECT_EQ(settings.sign, defaults.sign);
    EXPECT_EQ(settings.scoreUrl, defaults.scoreUrl);
    EXPECT_EQ(settings.sdkVersion, defaults.sdkVersion);
}

INSTANTIATE_TEST_SUITE_P(Table, AppSettingsBadInput,
                         ::testing::Values(BadLine{"sign = 12x", "sign"},
                                           BadLine{"sign = 99999999999", "sign"},
                                           BadLine{"host = ftp://x", "host"}, BadLine{"host = ", "host"},
                                           BadLine{"score_url = javascript:alert(1)", "score_url"},
                                           BadLine{"sdk_version = thirty", "sdk_version"},
                                           BadLine{"colour = red", "unknown setting"},
                                           BadLine{"just words", "line 1"}));

TEST(AppSettingsArguments, OptionWithoutValueIsAnError) {
    AppSettings settings;
    settings.ApplyArguments({"--host"});
    ASSERT_EQ(settings.errors.size(), 1u);
    EXPECT_EQ(settings.host, AppSettings().host);
}

TEST(AppSettingsArguments, SettingsFileArgument) {
    EXPECT_EQ(AppSettings::SettingsFileArgument({"--settings", "a.conf"}, "d.conf"), "a.conf");
    EXPECT_EQ(AppSettings::SettingsFileArgument({"--settings=b.conf"}, "d.conf"), "b.conf");
    EXPECT_EQ(AppSettings::SettingsFileArgument({"--host", "x"}, "d.conf"), "d.conf");
}

TEST(AppSettingsAddress, FixedPathPartIsAppendedOnce) {
    const std::string path = "/api/web/index.php/skinservice/";
    EXPECT_EQ(AppSettings::MarketBaseAddress("http://h:1"), "http://h:1" + path);
    EXPECT_EQ(AppSettings::MarketBaseAddress("http://h:1///"), "http://h:1" + path);
    EXPECT_EQ(AppSettings::MarketBaseAddress("https://h" + path), "https://h" + path);
    EXPECT_EQ(AppSettings::MarketBaseAddress("h:1"), "");
    EXPECT_EQ(AppSettings::MarketBaseAddress("http://"), "");
}

}  // namespace
