#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
}

// Each test opens the store of its own empty folder and collects the log lines.
class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(QUILLMAR_TEST_TMP) / "prefs" /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / PlayerPrefs::kFileName;
        handle = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
            logs.push_back({message, type});
        });
    }
    void TearDown() override { Debug::RemoveLogCallback(handle); }

    void open() { PlayerPrefs::Open(folder.string()); }
    nlohmann::json onDisk() const { return nlohmann::json::parse(readFile(file)); }

    fs::path folder;
    fs::path file;
    int handle = 0;
    std::vector<std::pair<std::string, LogType>> logs;
};

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    open();
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("none", "ShowMesh"), "ShowMesh");
    EXPECT_EQ(PlayerPrefs::GetInt("none", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 20.0f), 20.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_F(PlayerPrefsTest, ValuesAreTypedAndAWriteReplacesTheType) {
    open();
    PlayerPrefs::SetInt("k", 5);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    PlayerPrefs::SetFloat("k", 0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "");
}

TEST_F(PlayerPrefsTest, EveryValueSurvivesSaveAndReopen) {
    open();
    const std::string awkward = "a \"quoted\" #1#0.5#0#1\nline\t\xC3\xA9 \xE6\x96\x87";
    PlayerPrefs::SetString("quick_color1", "1#0.5#0#1");
    PlayerPrefs::SetString("awkward", awkward);
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    PlayerPrefs::SetFloat("tiny", 1e-38f);
    PlayerPrefs::SetFloat("negative", -20.5f);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Open((folder / "elsewhere").string());
    EXPECT_FALSE(PlayerPrefs::HasKey("max"));
    open();
    EXPECT_EQ(PlayerPrefs::GetString("quick_color1"), "1#0.5#0#1");
    EXPECT_EQ(PlayerPrefs::GetString("awkward"), awkward);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(PlayerPrefs::GetFloat("negative"), -20.5f);
}

TEST_F(PlayerPrefsTest, OpenWritesThePendingChangesOfThePreviousStore) {
    open();
    PlayerPrefs::SetInt("open_app_times", 3);
    PlayerPrefs::Open((folder / "other").string());
    EXPECT_FALSE(PlayerPrefs::HasKey("open_app_times"));
    EXPECT_EQ(onDisk()["entries"]["open_app_times"]["value"], 3);
}

TEST_F(PlayerPrefsTest, UpdateWritesChangesAtMostOnceASecond) {
    open();
    PlayerPrefs::Update(10.0);
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";

    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::Update(10.1);
    EXPECT_EQ(onDisk()["entries"]["n"]["value"], 1) << "the first change goes out at once";

    PlayerPrefs::SetInt("n", 2);
    PlayerPrefs::Update(10.5);
    PlayerPrefs::Update(11.0);
    EXPECT_EQ(onDisk()["entries"]["n"]["value"], 1) << "less than a second after the last write";
    PlayerPrefs::Update(11.1);
    EXPECT_EQ(onDisk()["entries"]["n"]["value"], 2);

    // A write is skipped when nothing changed since: removing the file shows it.
    fs::remove(file);
    PlayerPrefs::SetInt("n", 2);  // the same value is no change
    PlayerPrefs::Update(20.0);
    EXPECT_FALSE(fs::exists(file));

    // After a quiet spell a change goes out with the next frame.
    PlayerPrefs::DeleteKey("n");
    PlayerPrefs::Update(20.5);
    EXPECT_FALSE(onDisk()["entries"].contains("n"));
}

TEST_F(PlayerPrefsTest, AClockThatGoesBackDoesNotHoldChangesBack) {
    open();
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::Update(100.0);
    PlayerPrefs::SetInt("n", 2);
    PlayerPrefs::Update(0.0);
    EXPECT_EQ(onDisk()["entries"]["n"]["value"], 2);
}

TEST_F(PlayerPrefsTest, WritesLeaveOnlyTheStoreInTheFolder) {
    open();
    PlayerPrefs::SetString("a", "b");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("a", "c");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(filesIn(folder), std::vector<fs::path>{PlayerPrefs::kFileName});
}

TEST_F(PlayerPrefsTest, WritesLeaveAUsersTmpFileBesideTheStoreAlone) {
    const fs::path mine = folder / (std::string(PlayerPrefs::kFileName) + ".tmp");
    writeFile(mine, "mine");
    open();
    for (const char* value : {"b", "c"}) {
        PlayerPrefs::SetString("a", value);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    EXPECT_EQ(onDisk()["entries"]["a"]["value"], "c");
    EXPECT_EQ(readFile(mine), "mine");
    EXPECT_EQ(filesIn(folder).size(), 2u);
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsStoredWithoutFailing) {
    open();
    PlayerPrefs::SetString("bad", std::string("x\xFF\xFEy"));
    ASSERT_TRUE(PlayerPrefs::Save());
    open();
    const std::string back = PlayerPrefs::GetString("bad");
    EXPECT_EQ(back.front(), 'x');
    EXPECT_EQ(back.back(), 'y');
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheChangesPendingAndLogsOnce) {
    open();
    PlayerPrefs::SetInt("n", 7);
    fs::remove_all(folder);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].second, LogType::Warning);
    EXPECT_NE(logs[0].first.find("cannot"), std::string::npos) << logs[0].first;

    fs::create_directories(folder);
    PlayerPrefs::Update(50.0);
    EXPECT_EQ(onDisk()["entries"]["n"]["value"], 7);
}

struct CorruptCase {
    const char* name;
    std::string content;
};

TEST_F(PlayerPrefsTest, ACorruptStoreIsMovedAsideAndTheAppStartsWithDefaults) {
    const std::vector<CorruptCase> cases = {
        {"garbage", "\x01\x02 not json at all"},
        {"truncated", R"({"version": 1, "entries": {"a": {"type": "int", "val)"},
        {"empty file", ""},
        {"array", "[1, 2, 3]"},
        {"no entries", R"({"version": 1})"},
        {"entries not an object", R"({"version": 1, "entries": 5})"},
        {"newer version", R"({"version": 99, "entries": {}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        logs.clear();
        writeFile(file, c.content);
        open();
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
        EXPECT_FALSE(fs::exists(file));
        const auto files = filesIn(folder);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].string().rfind("prefs.json.corrupt-", 0), 0u) << files[0];
        EXPECT_EQ(readFile(folder / files[0]), c.content) << "the old store is kept untouched";
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].second, LogType::Warning);
        EXPECT_NE(logs[0].first.find("moved to"), std::string::npos) << logs[0].first;

        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        open();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    }
}

TEST_F(PlayerPrefsTest, UnreadableEntriesAreSkippedAndTheRestIsKept) {
    writeFile(file, R"({"version": 1, "entries": {
        "good": {"type": "int", "value": 3},
        "wrongType": {"type": "int", "value": "three"},
        "tooBig": {"type": "int", "value": 99999999999},
        "unknown": {"type": "bool", "value": true},
        "bare": 5,
        "f": {"type": "float", "value": 2}}})");
    open();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.0f);
    for (const char* key : {"wrongType", "tooBig", "unknown", "bare"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(logs.size(), 4u);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(PlayerPrefsTest, OpenWithoutAFolderUsesThePersistentDataPath) {
    Application::SetFolders((folder / "data").string(), (folder / "cache").string());
    PlayerPrefs::Open();
    EXPECT_EQ(PlayerPrefs::filePath(), (folder / "data" / PlayerPrefs::kFileName).string());
    PlayerPrefs::SetInt("x", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(folder / "data" / PlayerPrefs::kFileName));
}

}  // namespace
