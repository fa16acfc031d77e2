/*
 * Checks how the ca_file setting is filled from settings text and from the --ca-file argument,
 * which wins when applied after the text. A bad value adds an error and leaves the earlier path in
 * place. The paths lead to files that certificateFile writes first, because setting a path checks
 * the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/AppSettings.h"

namespace {

// A certificate file is checked when it is set, so the files of these tests exist and hold one.
std::string certificateFile(const std::string& name) {
    // A folder per test: ctest runs the cases side by side.
    const std::filesystem::path folder = std::filesystem::path(QUILLMAR_TEST_TMP) / "ca_files" /
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Does nothing when the folder is there already, so one test can ask for several files.
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is used.
    std::ofstream(file) << "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    return file.string();
}

TEST(AppSettingsCaFile, StoredFromTheFileAndTheCommandLineWithLaterSourcesWinning) {
    struct Case {
        std::string text;
        std::vector<std::string> args;
        std::string expected;
    };
    const std::string market = certificateFile("market.pem");
    const std::string other = certificateFile("other.pem");
    const std::string third = certificateFile("third.pem");
    for (const Case& c : std::vector<Case>{
             {"", {}, ""},
             {"ca_file = " + market, {}, market},
             {"ca_file = " + market, {"--ca-file", other}, other},
             {"", {"--ca-file=" + third}, third},
         }) {
        AppSettings settings;
        settings.LoadText(c.text);
        // The return value holds the arguments left over; both spellings, two entries or one
        // joined by "=", must be used up.
        const std::vector<std::string> rest = settings.ApplyArguments(c.args);
        EXPECT_TRUE(settings.errors.empty()) << c.text;
        EXPECT_TRUE(rest.empty());
        EXPECT_EQ(settings.caFile, c.expected) << c.text;
    }
}

TEST(AppSettingsCaFile, EmptyPathOrMissingValueIsAnErrorAndKeepsTheValue) {
    AppSettings settings;
    const std::string keep = certificateFile("keep.pem");
    // The second line has only blanks for a value: one error, and the first line's path stays.
    settings.LoadText("ca_file = " + keep + "\nca_file =  \n");
    ASSERT_EQ(settings.errors.size(), 1u);
    EXPECT_NE(settings.errors[0].find("ca_file"), std::string::npos);
    settings.ApplyArguments({"--ca-file"});
    // Errors add up: one from the text and one from the argument without a value.
    EXPECT_EQ(settings.errors.size(), 2u);
    EXPECT_EQ(settings.caFile, keep);
}

TEST(AppSettingsCaFile, OtherSettingsAreUntouched) {
    AppSettings settings;
    const AppSettings defaults;
    settings.ApplyArguments({"--ca-file", certificateFile("x.pem")});
    EXPECT_EQ(settings.host, defaults.host);
    EXPECT_EQ(settings.sign, defaults.sign);
    EXPECT_EQ(settings.scoreUrl, defaults.scoreUrl);
    EXPECT_EQ(settings.gameSkinDir, defaults.gameSkinDir);
}

}  // namespace
