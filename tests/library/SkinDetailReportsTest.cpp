/*
 * Checks the JSON text that SkinDetailReports::Json makes of one bean, and that Append collects
 * such texts in a single preference string, where they wait joined by a hash.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Config.h"
#include "library/SkinDetailReports.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class SkinDetailReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = std::filesystem::path(QUILLMAR_TEST_TMP) / "skin_detail_reports";
        std::filesystem::remove_all(dir);
        PlayerPrefs::Open(dir.string());
        // Preferences are reached through static calls, so they are cleared before and after each
        // test; the first Append must find no earlier report.
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
};

TEST_F(SkinDetailReportsTest, AReportIsItsFieldsInColumnOrderWithTheIdQuoted) {
    EXPECT_EQ(SkinDetailReports::Json({"77", 0, 0, -1, -1}),
              R"({"id":"77","download_count":0,"fav_count":0,"like_count":-1,"dislike_count":-1})");
    // A quote, a backslash and a line break in the id must come out escaped, or the report would
    // not be valid JSON.
    EXPECT_EQ(SkinDetailReports::Json({"a\"b\\c\n", 3, 1, 1, 0}),
              R"({"id":"a\"b\\c\n","download_count":3,"fav_count":1,"like_count":1,"dislike_count":0})");
}

TEST_F(SkinDetailReportsTest, ReportsAreJoinedByOneHash) {
    SkinDetailReports::Append({"1", 0, 0, -1, -1});
    EXPECT_EQ(PlayerPrefs::GetString(Config::UploadDetailDataBeanList),
              SkinDetailReports::Json({"1", 0, 0, -1, -1}));
    SkinDetailReports::Append({"2", 0, 0, -1, -1});
    // The hash stands only between reports, with none before the first or after the last.
    EXPECT_EQ(
        PlayerPrefs::GetString(Config::UploadDetailDataBeanList),
        SkinDetailReports::Json({"1", 0, 0, -1, -1}) + "#" + SkinDetailReports::Json({"2", 0, 0, -1, -1}));
}

}  // namespace
