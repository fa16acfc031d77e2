/*
 * Checks how names that come from a service turn into file paths, without a scene or a network.
 * The cache part asks MarketPictureCache which ids may name a file; the collected part sets up
 * rows and files in a fresh database and asks CollectedSkinFile for a path. SetUp gives each test
 * its own data and cache folders, since Application holds them globally.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../platform/web/WebTestSupport.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "library/DataService.h"
#include "market/windows/CollectedSkinFile.h"
#include "market/windows/MarketPictureCache.h"
#include "platform/runtime/Application.h"
#include "platform/texture/Texture2D.h"

// The files the market writes for what a service sends: cache files only under safe ids, and the
// file of a collected skin, which never takes another entry's.
namespace {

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
    // The length limit lies between the 64 and 65 character ids. The id with a NUL is built with
    // its length, as a plain literal would end at "a" and pass as safe.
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
        // The check and the path must agree: a refused id yields no path at all, not a cleaned
        // one.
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
    // Mine.png is named by a row but never written to disk. So "Mine" for m1 becomes "Mine
    // (2).png" because of the row alone, while m9 gets its own path back.
    db.insertMySkin("m9", "Mine", "64*64", data + "/Mine.png", "1");
    struct Case {
        const char* name;
        const char* id;
        const char* file;
    };
    // Names are cleaned before they are compared: "He/ro" loses its slash and "..\Hero" its dots
    // and backslash, so both meet the taken "Hero". Stray.png has no row, yet the file is enough
    // to block the name. "/" and "..." clean to nothing and fall back to "Skin".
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
        // Asking reserves nothing: three cases in a row receive "Hero (2).png" since no file or
        // row is made in between.
        EXPECT_EQ(CollectedSkinFile::PathFor(db, c.name, c.id), data + "/" + c.file);
    }
    EXPECT_EQ(CollectedSkinFile::CleanName(std::string(100, 'x')).size(), CollectedSkinFile::kMaxNameChars);
}

}  // namespace
