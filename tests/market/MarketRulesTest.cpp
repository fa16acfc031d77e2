#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/web/WebTestSupport.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "library/DataService.h"
#include "market/CollectedSkinFile.h"
#include "market/DetailReactions.h"
#include "market/InputText.h"
#include "market/MarketCounter.h"
#include "market/MarketPictureCache.h"
#include "market/MarketPictureUrl.h"
#include "platform/runtime/Application.h"
#include "platform/texture/Texture2D.h"

// The market's small rules on what a service sends: counters, ids, picture addresses, names.
namespace {

TEST(MarketCounterTest, OnlyNonNegativeWholeNumbersCount) {
    struct Case {
        const char* text;
        const char* shown;
        const char* raised;
        const char* lowered;
    };
    const Case cases[] = {
        {"12", "12", "13", "11"},
        {"0", "0", "1", "0"},
        {"", "0", "1", "0"},
        {"-3", "0", "1", "0"},
        {"1.5", "0", "1", "0"},
        {"12abc", "0", "1", "0"},
        {" 7", "0", "1", "0"},
        {"99999999999", "0", "1", "0"},
        {"2147483647", "2147483647", "2147483647", "2147483646"},
        {"+4", "0", "1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MarketCounter::Text(c.text), c.shown);
        EXPECT_EQ(MarketCounter::Raised(c.text), c.raised);
        EXPECT_EQ(MarketCounter::Lowered(c.text), c.lowered);
    }
}

TEST(MarketPictureUrlTest, OnlyHttpAndHttpsAreFetched) {
    struct Case {
        const char* url;
        bool fetched;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8765/skins/a.png", true},
        {"https://cdn.example/skins/a.png", true},
        {"HTTPS://cdn.example/a.png", true},
        {"file:///etc/passwd", false},
        {"/storage/emulated/0/a.png", false},
        {"data/data/app/a.png", false},
        {"ftp://host/a.png", false},
        {"http:///a.png", false},
        {"", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MarketPictureUrl::IsFetchable(c.url), c.fetched) << c.url;
}

class MarketFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = webtest::FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        Application::SetFolders((dir / "data").string(), (dir / "cache").string());
    }
};

TEST_F(MarketFilesTest, OnlySafeIdsNameACacheFileInsideTheCacheFolder) {
    struct Case {
        std::string id;
        bool cached;
    };
    const Case cases[] = {
        {"42", true},
        {"skin_07-b", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"a.png", false},
        {"a b", false},
        {std::string("a\0b", 3), false},
        {"\xC3\xA9t\xC3\xA9", false},
    };
    const std::filesystem::path folder = Config::CACHE_IMG_DIR();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(MarketPictureCache::IsSafeId(c.id), c.cached);
        const auto path = MarketPictureCache::PathFor(c.id);
        ASSERT_EQ(path.has_value(), c.cached);
        if (path) {
            EXPECT_EQ(std::filesystem::path(*path).parent_path(), folder);
        }
    }
}

TEST_F(MarketFilesTest, ACollectedSkinsFileNeverTakesAnotherEntrysFile) {
    DataService db(DataService::DATABASE_NAME);
    db.CreateDB();
    const std::string data = Application::persistentDataPath();
    // Another entry's file, a stray file, and this skin's own earlier file.
    CommonUtils::saveTextureToPng(Texture2D(64, 64), data + "/Hero.png");
    db.insertMySkin("-1", "Hero", "64x64", data + "/Hero.png", "1");
    CommonUtils::saveTextureToPng(Texture2D(64, 64), data + "/Stray.png");
    db.insertMySkin("m9", "Mine", "64*64", data + "/Mine.png", "1");
    struct Case {
        const char* name;
        const char* id;
        const char* file;
    };
    const Case cases[] = {
        {"Hero", "m1", "Hero (2).png"},
        {"He/ro", "m1", "Hero (2).png"},
        {"..\\Hero", "m1", "Hero (2).png"},
        {"Stray", "m1", "Stray (2).png"},
        {"Mine", "m9", "Mine.png"},
        {"Mine", "m1", "Mine (2).png"},
        {"  Pilot  ", "m1", "Pilot.png"},
        {"/", "m1", "Skin.png"},
        {"...", "m1", "Skin.png"},
        {"A\nB", "m1", "AB.png"},
        {"../../../etc/x", "m1", "etcx.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CollectedSkinFile::PathFor(db, c.name, c.id), data + "/" + c.file);
    }
    EXPECT_EQ(CollectedSkinFile::CleanName(std::string(100, 'x')).size(), CollectedSkinFile::kMaxNameChars);
}

TEST(DetailReactionsTest, EveryRowOfTheReactionTable) {
    using M = DetailReactions::MySkins;
    struct Case {
        bool hadRow, was, on;
        DetailReactions::Step step;
    };
    const Case cases[] = {
        {true, false, true, {1, 1, M::Collect}},
        {true, true, true, {1, -1, M::Keep}},
        {true, true, false, {-1, 0, M::Remove}},
        {true, false, false, {-1, -1, M::Keep}},
        {false, false, true, {1, 1, M::Collect}},
        {false, false, false, {-1, -1, M::Remove}},
        // Without a row, "was" cannot be on.
        {false, true, true, {1, 1, M::Collect}},
        {false, true, false, {-1, -1, M::Remove}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hadRow << c.was << c.on);
        EXPECT_EQ(DetailReactions::Next(c.hadRow, c.was, c.on), c.step);
    }
}

TEST(InputTextTest, BlanksAtTheEndsGoAndSeparatorsAreFound) {
    EXPECT_EQ(InputText::Trimmed("  a b \t\n"), "a b");
    EXPECT_EQ(InputText::Trimmed(" \t "), "");
    EXPECT_TRUE(InputText::HasPathSeparator("a/b"));
    EXPECT_TRUE(InputText::HasPathSeparator("a\\b"));
    EXPECT_FALSE(InputText::HasPathSeparator("a.b"));
}

}  // namespace
