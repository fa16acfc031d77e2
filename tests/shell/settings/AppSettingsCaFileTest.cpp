#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AppSettings.h"

namespace {

TEST(AppSettingsCaFile, StoredFromTheFileAndTheCommandLineWithLaterSourcesWinning) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{
             {"", {}, ""},
             {"ca_file = certs/market.pem", {}, "certs/market.pem"},
             {"ca_file = certs/market.pem", {"--ca-file", "other.pem"}, "other.pem"},
             {"", {"--ca-file=third.pem"}, "third.pem"},
         }) {
        AppSettings settings;
        settings.LoadText(c.text);
        const std::vector<std::string> rest = settings.ApplyArguments(c.args);
        EXPECT_TRUE(settings.errors.empty()) << c.text;
        EXPECT_TRUE(rest.empty());
        EXPECT_EQ(settings.caFile, c.expected) << c.text;
    }
}

TEST(AppSettingsCaFile, EmptyPathOrMissingValueIsAnErrorAndKeepsTheValue) {
    AppSettings settings;
    settings.LoadText("ca_file = keep.pem\nca_file =  \n");
    ASSERT_EQ(settings.errors.size(), 1u);
    EXPECT_NE(settings.errors[0].find("ca_file"), std::string::npos);
    settings.ApplyArguments({"--ca-file"});
    EXPECT_EQ(settings.errors.size(), 2u);
    EXPECT_EQ(settings.caFile, "keep.pem");
}

TEST(AppSettingsCaFile, OtherSettingsAreUntouched) {
    AppSettings settings;
    const AppSettings defaults;
    settings.ApplyArguments({"--ca-file", "x.pem"});
    EXPECT_EQ(settings.host, defaults.host);
    EXPECT_EQ(settings.sign, defaults.sign);
    EXPECT_EQ(settings.scoreUrl, defaults.scoreUrl);
    EXPECT_EQ(settings.gameSkinDir, defaults.gameSkinDir);
}

}  // namespace
