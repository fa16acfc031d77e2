/*
 * Checks the count report for a skin, from its JSON form to the queue kept in the preference
 * store. ToJson() and FromJson() must round-trip, and the text must never contain '#', because
 * MarketPrefs joins pending reports with that character and splits on it when reading. A report
 * held in Config is sent separately, with the current download count filled in first.
 */
#include "common/SkinDetailCountBean.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShellCommonFixture.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/MarketPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

TEST(SkinDetailCountBeanJson, KeysInFieldOrderWithNumbers) {
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    EXPECT_EQ((SkinDetailCountBean{"42", 3, 1, 0, -1}.ToJson()),
              R"({"id":"42","download_count":3,"fav_count":1,"like_count":0,"dislike_count":-1})");
    EXPECT_EQ(SkinDetailCountBean{}.ToJson(),
              R"({"id":"","download_count":0,"fav_count":-1,"like_count":-1,"dislike_count":-1})");
}

TEST(SkinDetailCountBeanJson, WrittenReportsReadBack) {
    // The ids hold quotes, a backslash, hashes and non-ASCII letters, the characters most likely
    // to break the escaping or the queue.
    const SkinDetailCountBean reports[] = {
        {"7", 0, -1, -1, -1}, {"x\"y\\z", 100, 1, 1, 0}, {"a#b##", 2, 0, 1, 1}, {"ünï", -3, 1, -1, 0}};
    for (const SkinDetailCountBean& report : reports) {
        const std::string text = report.ToJson();
        EXPECT_EQ(text.find('#'), std::string::npos) << text;
        EXPECT_EQ(SkinDetailCountBean::FromJson(text), report) << text;
    }
}

struct ReadCase {
    const char* text;
    std::optional<SkinDetailCountBean> expected;
};

TEST(SkinDetailCountBeanJson, ReadByKeyName) {
    // Keys may come in any order, whole numbers may be written as strings, unknown keys are
    // skipped and missing counts keep their defaults. One bad value rejects the entire report: a
    // fraction, a word, a number beyond 32 bits, or an id that is missing or not a string.
    const ReadCase cases[] = {
        {R"({"dislike_count":1,"like_count":0,"fav_count":1,"download_count":4,"id":"9"})",
         SkinDetailCountBean{"9", 4, 1, 0, 1}},
        {R"({"id":"9","like_count":"1","download_count":"12"})", SkinDetailCountBean{"9", 12, -1, 1, -1}},
        {R"({"id":"9","extra":[1,2]})", SkinDetailCountBean{"9", 0, -1, -1, -1}},
        {R"({"id":"9","like_count":1.5})", std::nullopt},
        {R"({"id":"9","like_count":"one"})", std::nullopt},
        {R"({"id":"9","like_count":99999999999})", std::nullopt},
        {R"({"id":9})", std::nullopt},
        {R"({"like_count":1})", std::nullopt},
        {R"([{"id":"9"}])", std::nullopt},
        {R"({"id":"9")", std::nullopt},
        {"", std::nullopt},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(SkinDetailCountBean::FromJson(c.text), c.expected) << c.text;
}

class MarketPrefsTest : public ShellCommonFixture {
protected:
    void TearDown() override {
        // The held report and the download count are global, so they are cleared here or the next
        // test would start with them.
        Config::UploadDetailDataBean.reset();
        Config::CURRENT_DOWNLOAD_COUNT = 0;
        ShellCommonFixture::TearDown();
    }
};

TEST_F(MarketPrefsTest, RequestsSendMinusOneUntilAnIdentityIsStored) {
    EXPECT_EQ(MarketPrefs::RequestIdent(), "-1");
    // An empty identity counts as none, so requests still send "-1".
    MarketPrefs::StoreIdent("");
    EXPECT_EQ(MarketPrefs::RequestIdent(), "-1");
    MarketPrefs::StoreIdent("Zq-3_x");
    EXPECT_EQ(MarketPrefs::RequestIdent(), "Zq-3_x");
    EXPECT_EQ(PlayerPrefs::GetString(Config::IDENT_ID), "Zq-3_x");
    MarketPrefs::StoreAppInfo(R"({"ident":"Zq-3_x"})");
    EXPECT_EQ(PlayerPrefs::GetString(Config::APP_INFO), R"({"ident":"Zq-3_x"})");
}

TEST_F(MarketPrefsTest, PendingReportsAreJoinedByHashAndReadInOrder) {
    EXPECT_TRUE(MarketPrefs::PendingReports().empty());
    const SkinDetailCountBean first{"1", 0, 0, -1, -1};
    // The '#' in this id must come out escaped, or the joined text would split into three pieces
    // instead of two.
    const SkinDetailCountBean second{"2#", 0, -1, 1, 0};
    MarketPrefs::AddPendingReport(first);
    EXPECT_EQ(PlayerPrefs::GetString(Config::UploadDetailDataBeanList), first.ToJson())
        << "one report has no #";
    MarketPrefs::AddPendingReport(second);
    EXPECT_EQ(PlayerPrefs::GetString(Config::UploadDetailDataBeanList),
              first.ToJson() + "#" + second.ToJson());
    EXPECT_EQ(MarketPrefs::PendingReports(), (std::vector<SkinDetailCountBean>{first, second}));
    MarketPrefs::ClearPendingReports();
    EXPECT_EQ(PlayerPrefs::GetString(Config::UploadDetailDataBeanList), "");
    EXPECT_TRUE(MarketPrefs::PendingReports().empty());
}

TEST_F(MarketPrefsTest, AnUnreadablePieceIsLeftOutAndTheOthersStay) {
    const SkinDetailCountBean good{"5", 0, 1, 1, 1};
    // Splits into four pieces: "garbage", the good report, an empty piece between the two hashes,
    // and an object whose id is a number. Only the second can be read.
    PlayerPrefs::SetString(Config::UploadDetailDataBeanList, "garbage#" + good.ToJson() + "##{\"id\":3}");
    EXPECT_EQ(MarketPrefs::PendingReports(), std::vector<SkinDetailCountBean>{good});
}

TEST_F(MarketPrefsTest, TheHeldReportTakesTheDownloadCount) {
    // With no report held, the result is the plain text "0" and not JSON.
    EXPECT_EQ(CommonUtils::GetUploadSkinDetailJsonSrt(), "0");
    Config::UploadDetailDataBean =
        std::make_shared<SkinDetailCountBean>(SkinDetailCountBean{"11", 0, 1, -1, 0});
    Config::CURRENT_DOWNLOAD_COUNT = 4;
    EXPECT_EQ(CommonUtils::GetUploadSkinDetailJsonSrt(),
              R"({"id":"11","download_count":4,"fav_count":1,"like_count":-1,"dislike_count":0})");
    // The count is written into the held report itself, not only into the text: its 0 has become
    // 4.
    EXPECT_EQ(Config::UploadDetailDataBean->download_count, 4);
}

}  // namespace
