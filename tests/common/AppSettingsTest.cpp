/*
 * Checks how AppSettings gathers its values from defaults, a settings file and the command line,
 * with later sources winning. Bad input never stops the reading: it adds a line to the errors list
 * and leaves the value as it was. Addresses and folders are brought into one form as they are set.
 * Apply then copies the values into process-wide state such as Config, so the tests that call it
 * finish by applying a default AppSettings, which keeps their values out of the tests that follow.
 */
#include "common/AppSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "ShellCommonFixture.h"

namespace {

using AppSettingsTest = ShellCommonFixture;

TEST_F(AppSettingsTest, FileThenCommandLineWithLaterSourcesWinning) {
    const std::filesystem::path file = root / "quillmar.conf";
    // The lines vary on purpose: a comment, a blank line, an equals sign with and without spaces,
    // a Windows line ending, and closing slashes that must not end up in the folder.
    std::ofstream(file) << "# market of the test\n"
                           "host = http://127.0.0.1:9000/\n"
                           "sign=-42\n"
                           "\n"
                           "score_url = https://store.test/app\r\n"
                           "sdk_version = 31\n"
                           "game_skin_dir = /games/skins/\n";
    AppSettings settings;
    ASSERT_TRUE(settings.LoadFile(file.string()));
    // The message is evaluated only when the check fails, and then the list has a first element to
    // show.
    EXPECT_TRUE(settings.errors.empty()) << settings.errors.front();
    EXPECT_EQ(settings.host, "http://127.0.0.1:9000/api/web/index.php/skinservice/");
    EXPECT_EQ(settings.sign, -42);
    EXPECT_EQ(settings.scoreUrl, "https://store.test/app");
    EXPECT_EQ(settings.sdkVersion, 31);
    EXPECT_EQ(settings.gameSkinDir, "/games/skins");

    // Options are accepted as two arguments or joined by an equals sign. --settings is taken out
    // with its value, but the file is not read again here: it says sign=-42 and stands after
    // --sign 7, yet sign stays 7. What is not a setting, such as --data-dir, is handed back in its
    // order.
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
    // Puts the defaults back into the shared state.
    AppSettings().Apply();
}

// The named file gives sign 2 and sdk_version 33; the option then raises sign to 3, while 33 stays
// because no option touches it.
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

    // A default file that is absent is normal and causes no error, whereas a file named by the
    // user must exist.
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
    settings.ApplyArguments({"--gallery-dir", "/pictures/album"});
    EXPECT_EQ(settings.galleryDir, "/pictures/album");
    // An empty value is an error rather than a way back to the default, so the earlier folder
    // stays.
    settings.ApplyArguments({"--gallery-dir="});
    EXPECT_EQ(settings.galleryDir, "/pictures/album") << "an empty folder is refused";
    EXPECT_EQ(settings.errors.size(), 1u);
    settings.Apply();
    EXPECT_EQ(Config::GALLERY_DIR, "/pictures/album");
    AppSettings().Apply();
    EXPECT_EQ(Config::GALLERY_DIR, "");
}

TEST_F(AppSettingsTest, DefaultsPointAtTheLocalMarket) {
    const AppSettings settings;
    EXPECT_EQ(settings.host, "http://127.0.0.1:8765/api/web/index.php/skinservice/");
    EXPECT_EQ(settings.sdkVersion, AndroidBridge::DEFAULT_SDK_VERSION);
    EXPECT_FALSE(AppSettings().LoadFile((root / "missing.conf").string()));
}

// One line of settings text and a part of the error it must cause.
struct BadLine {
    const char* text;
    const char* errorPart;
};

// GoogleTest finds this by its argument's type, so it has to stay in the same namespace as
// BadLine. Without it a failing case would be shown as raw bytes of the struct.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.text;
}

// Needs no scratch folder, since the cases are plain text given to LoadText.
class AppSettingsBadInput : public ::testing::TestWithParam<BadLine> {};

TEST_P(AppSettingsBadInput, IsReportedAndLeavesTheValue) {
    AppSettings settings;
    const AppSettings defaults;
    settings.LoadText(GetParam().text);
    // Exactly one error: a bad line must be neither passed over nor reported twice. It is an
    // ASSERT because the next line reads errors[0].
    ASSERT_EQ(settings.errors.size(), 1u);
    EXPECT_NE(settings.errors[0].find(GetParam().errorPart), std::string::npos) << settings.errors[0];
    EXPECT_EQ(settings.host, defaults.host);
    EXPECT_EQ(settings.sign, defaults.sign);
    EXPECT_EQ(settings.scoreUrl, defaults.scoreUrl);
    EXPECT_EQ(settings.sdkVersion, defaults.sdkVersion);
}

// Besides malformed numbers and unknown names, the table holds a number too large for 32 bits, an
// address without a host, a port above 65535, a user name in the address, and spaces. A line
// without an equals sign has no setting to name, so its error gives the line number.
INSTANTIATE_TEST_SUITE_P(
    Table, AppSettingsBadInput,
    ::testing::Values(BadLine{"sign = 12x", "sign"}, BadLine{"sign = 99999999999", "sign"},
                      BadLine{"host = ftp://x", "host"}, BadLine{"host = ", "host"},
                      BadLine{"score_url = javascript:alert(1)", "score_url"},
                      BadLine{"sdk_version = thirty", "sdk_version"},
                      BadLine{"colour = red", "unknown setting"}, BadLine{"just words", "line 1"},
                      BadLine{"host = https://exa mple/", "host"}, BadLine{"host = http://:80/", "host"},
                      BadLine{"host = http://h:99999/", "host"}, BadLine{"host = http://me@h/", "host"},
                      BadLine{"score_url = https://store.test/a b", "score_url"},
                      BadLine{"ca_file = /no/such/ca.pem",
                              "ca_file: cannot read "
                              "/no/such/ca.pem: no such file"}));

// What the settings file names must be a small regular file: a folder, a FIFO (which would block
// the start) or a link to /dev/zero (which would be read for ever) is named with its reason at once.
TEST_F(AppSettingsTest, ASettingsFileThatIsNoRegularFileIsReportedWithItsReason) {
    std::filesystem::create_directories(root / "conf.d");
    ASSERT_EQ(::mkfifo((root / "fifo.conf").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", root / "zero.conf");
    const std::pair<std::string, const char*> cases[] = {
        {(root / "conf.d").string(), "a folder"},
        {(root / "fifo.conf").string(), "not a regular file"},
        {(root / "zero.conf").string(), "not a regular file"},
        {(root / "none.conf").string(), "no such file"}};
    for (const auto& [file, reason] : cases) {
        // The default file does not exist either; the single error shows that only the named file
        // is reported.
        const AppSettings settings = AppSettings::FromCommandLine({"--settings", file}, "unused.conf");
        ASSERT_EQ(settings.errors.size(), 1u) << file;
        EXPECT_NE(settings.errors[0].find("cannot read " + file + ": "), std::string::npos)
            << settings.errors[0];
        EXPECT_NE(settings.errors[0].find(reason), std::string::npos) << settings.errors[0];
    }
    // The default file in the data folder: only its absence is no message.
    EXPECT_EQ(AppSettings::FromCommandLine({}, (root / "fifo.conf").string()).errors.size(), 1u);
}

TEST_F(AppSettingsTest, ACertificateFileIsCheckedWhenItIsSet) {
    const std::filesystem::path pem = root / "ca.pem";
    const std::filesystem::path text = root / "notes.txt";
    // The body between the markers is just four letters, so what is accepted here is the PEM
    // framing, not a complete certificate.
    std::ofstream(pem) << "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    std::ofstream(text) << "no certificate here";
    AppSettings settings;
    EXPECT_TRUE(settings.Set("ca_file", pem.string()));
    EXPECT_EQ(settings.caFile, pem.string());
    EXPECT_FALSE(settings.Set("ca_file", text.string()));
    EXPECT_FALSE(settings.Set("ca_file", root.string()));
    EXPECT_EQ(settings.caFile, pem.string()) << "a refused file leaves the value";
    // The successful call added nothing, and the two refusals stand in the order of the calls.
    ASSERT_EQ(settings.errors.size(), 2u);
    EXPECT_NE(settings.errors[0].find("holds no PEM certificate"), std::string::npos) << settings.errors[0];
    EXPECT_NE(settings.errors[1].find("a folder"), std::string::npos) << settings.errors[1];
}

// --host as the last argument has nothing after it to use as its value, so the default address
// stays.
TEST(AppSettingsArguments, OptionWithoutValueIsAnError) {
    AppSettings settings;
    settings.ApplyArguments({"--host"});
    ASSERT_EQ(settings.errors.size(), 1u);
    EXPECT_EQ(settings.host, AppSettings().host);
}

// Both spellings of the option are found, and the second argument is the answer when the option is
// absent.
TEST(AppSettingsArguments, SettingsFileArgument) {
    EXPECT_EQ(AppSettings::SettingsFileArgument({"--settings", "a.conf"}, "d.conf"), "a.conf");
    EXPECT_EQ(AppSettings::SettingsFileArgument({"--settings=b.conf"}, "d.conf"), "b.conf");
    EXPECT_EQ(AppSettings::SettingsFileArgument({"--host", "x"}, "d.conf"), "d.conf");
}

// Closing slashes are cut before the path is added, and an address that already ends in the path
// comes back unchanged, so a stored address can go through again without growing. An empty string
// marks an address that cannot be used: no scheme, no host, or a space in it.
TEST(AppSettingsAddress, FixedPathPartIsAppendedOnce) {
    const std::string path = "/api/web/index.php/skinservice/";
    EXPECT_EQ(AppSettings::MarketBaseAddress("http://h:1"), "http://h:1" + path);
    EXPECT_EQ(AppSettings::MarketBaseAddress("http://h:1///"), "http://h:1" + path);
    EXPECT_EQ(AppSettings::MarketBaseAddress("https://h" + path), "https://h" + path);
    EXPECT_EQ(AppSettings::MarketBaseAddress("h:1"), "");
    EXPECT_EQ(AppSettings::MarketBaseAddress("http://"), "");
    EXPECT_EQ(AppSettings::MarketBaseAddress("https://exa mple/"), "");
    EXPECT_EQ(AppSettings::MarketBaseAddress("http://[::1]:8765"), "http://[::1]:8765" + path);
    EXPECT_EQ(AppSettings::MarketBaseAddress("https://market.example.org"),
              "https://market.example.org" + path);
}

}  // namespace
