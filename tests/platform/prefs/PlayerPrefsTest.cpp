/*
 * Checks a typed key-value store that lives in memory and is kept as one JSON file. Open first
 * writes the pending changes of the store before it and then loads the file of its folder; Save
 * writes at once, and Update writes changes at most once a second. The store is static, so tests
 * reopen it to see what really reached the disk. Damage to the file as a whole moves it aside,
 * damage to one entry drops that entry, and both leave warnings that the tests count.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text and raises no error here.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the next call opens it.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives bare names in no fixed order, so a test may compare the list itself only when it expects a
// single file.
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
        // Files left by an earlier run would be loaded as settings, so they go first. The store is
        // not opened yet, which lets a test put a file in place before it calls open().
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / PlayerPrefs::kFileName;
        // The callback writes into this fixture object, so it has to be removed before the object
        // dies; TearDown does that through the handle.
        handle = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
            logs.push_back({message, type});
        });
    }
    void TearDown() override { Debug::RemoveLogCallback(handle); }

    void open() { PlayerPrefs::Open(folder.string()); }
    // Reads past the store's memory, and throws when the file is missing or is not JSON.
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
    // Asking for a key with a default does not create it.
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_F(PlayerPrefsTest, ValuesAreTypedAndAWriteReplacesTheType) {
    open();
    PlayerPrefs::SetInt("k", 5);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), 5);
    // A read as another type converts nothing: the int 5 comes back neither as text nor as 5.0,
    // and the caller's default is returned.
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
    // Quotes, control characters and multi-byte UTF-8 must all pass through the JSON escaping
    // unchanged.
    const std::string awkward = "a \"quoted\" #1#0.5#0#1\nline\t\xC3\xA9 \xE6\x96\x87";
    PlayerPrefs::SetString("quick_color1", "1#0.5#0#1");
    PlayerPrefs::SetString("awkward", awkward);
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    // 1/3 has no exact binary form, so equality after reopening needs enough digits in the file.
    // 1e-38 is below the smallest normal float and covers the subnormal range.
    PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    PlayerPrefs::SetFloat("tiny", 1e-38f);
    PlayerPrefs::SetFloat("negative", -20.5f);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Another folder leaves memory without these keys, so what the next open finds can only come
    // from the file.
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
    // Nothing called Save or Update, so the value can only have reached the file through the
    // second Open.
    EXPECT_EQ(onDisk()["entries"]["open_app_times"]["value"], 3);
}

TEST_F(PlayerPrefsTest, UpdateWritesChangesAtMostOnceASecond) {
    open();
    // The caller passes the time in seconds, which lets the test set the clock itself.
    PlayerPrefs::Update(10.0);
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";

    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::Update(10.1);
    EXPECT_EQ(onDisk()["entries"]["n"]["value"], 1) << "the first change goes out at once";

    PlayerPrefs::SetInt("n", 2);
    // The last write was at 10.1. At 11.0 only 0.9 seconds have passed and the 2 still waits; at
    // 11.1 the second is full.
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
    // The last write was at 11.1, as the call at 20.0 had nothing to write. An idle Update does
    // not restart the second, or this change would wait until 21.0.
    PlayerPrefs::Update(20.5);
    EXPECT_FALSE(onDisk()["entries"].contains("n"));
}

TEST_F(PlayerPrefsTest, AClockThatGoesBackDoesNotHoldChangesBack) {
    open();
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::Update(100.0);
    PlayerPrefs::SetInt("n", 2);
    // The time now lies 100 seconds before the last write. A bare test for one elapsed second
    // would see -100 and hold the change until the clock reached 101.
    PlayerPrefs::Update(0.0);
    EXPECT_EQ(onDisk()["entries"]["n"]["value"], 2);
}

TEST_F(PlayerPrefsTest, WritesLeaveOnlyTheStoreInTheFolder) {
    open();
    PlayerPrefs::SetString("a", "b");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("a", "c");
    ASSERT_TRUE(PlayerPrefs::Save());
    // The second save replaces an existing store, so this also shows that no temporary or backup
    // file stays behind.
    EXPECT_EQ(filesIn(folder), std::vector<fs::path>{PlayerPrefs::kFileName});
}

TEST_F(PlayerPrefsTest, WritesLeaveAUsersTmpFileBesideTheStoreAlone) {
    // A store that wrote through this fixed name would overwrite the user's file. Saving twice
    // covers both the first write and the replacement of an existing store.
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
    // The bytes FF and FE occur in no valid UTF-8, and the JSON library by default throws when
    // asked to write them. What takes their place is left open; the valid characters at both ends
    // must survive.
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
    // A second failure in a row adds no log line, so repeated attempts on a missing folder do not
    // fill the log.
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].second, LogType::Warning);
    EXPECT_NE(logs[0].first.find("cannot"), std::string::npos) << logs[0].first;

    fs::create_directories(folder);
    // With the folder back, the change goes out without another SetInt, because the failed saves
    // left it pending.
    PlayerPrefs::Update(50.0);
    EXPECT_EQ(onDisk()["entries"]["n"]["value"], 7);
}

struct CorruptCase {
    const char* name;
    std::string content;
};

TEST_F(PlayerPrefsTest, ACorruptStoreIsMovedAsideAndTheAppStartsWithDefaults) {
    // Text that breaks off inside an entry counts as damage to the whole file. The last row is
    // well-formed JSON and is refused for its version alone; moving it aside keeps a later save
    // from overwriting its content.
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
        // The previous row leaves its set-aside file and a fresh store behind; both must go, as
        // exactly one file is expected below.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        logs.clear();
        writeFile(file, c.content);
        open();
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
        EXPECT_FALSE(fs::exists(file));
        const auto files = filesIn(folder);
        ASSERT_EQ(files.size(), 1u);
        // With position 0, rfind can match only at the start, so this tests a prefix and leaves
        // the rest of the name open.
        EXPECT_EQ(files[0].string().rfind("prefs.json.corrupt-", 0), 0u) << files[0];
        EXPECT_EQ(readFile(folder / files[0]), c.content) << "the old store is kept untouched";
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].second, LogType::Warning);
        EXPECT_NE(logs[0].first.find("moved to"), std::string::npos) << logs[0].first;

        // The store must be usable after the move: a save creates a new file, and the next open
        // accepts it.
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        open();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    }
}

TEST_F(PlayerPrefsTest, UnreadableEntriesAreSkippedAndTheRestIsKept) {
    // The JSON as a whole is sound here and only single entries are wrong. 99999999999 exceeds the
    // int maximum of 2147483647 and is dropped, not cut down to fit. The whole number 2 is
    // accepted for a float entry.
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
    // One line for each of the four dropped entries.
    EXPECT_EQ(logs.size(), 4u);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(PlayerPrefsTest, OpenWithoutAFolderUsesThePersistentDataPath) {
    // The folders have to be set first, since Open without an argument takes its folder from
    // Application.
    Application::SetFolders((folder / "data").string(), (folder / "cache").string());
    PlayerPrefs::Open();
    EXPECT_EQ(PlayerPrefs::filePath(), (folder / "data" / PlayerPrefs::kFileName).string());
    PlayerPrefs::SetInt("x", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(folder / "data" / PlayerPrefs::kFileName));
}

// Opens the store in a child process, which an alarm ends if the open never returns; true when
// the child finished by itself.
bool opensWithoutHanging(const fs::path& folder) {
    // The child works on a copy of the process, so its open changes files on disk but neither the
    // store nor the logs of the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        // If this call blocks, SIGALRM kills the child after 20 seconds. Otherwise the child
        // leaves through _exit, which skips the exit handlers and buffered output it copied from
        // the parent.
        PlayerPrefs::Open(folder.string());
        ::_exit(PlayerPrefs::HasKey("anything") ? 3 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by the alarm has not exited in the sense of WIFEXITED. Exit code 3, for a key
    // found where there should be none, counts as failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A FIFO as the store would block the open for ever, a link to /dev/zero would be read without
// end: neither is read, each is set aside like a damaged store, and the next save writes a fresh one.
TEST_F(PlayerPrefsTest, AStoreThatIsNoRegularFileIsNeitherWaitedOnNorReadForEver) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // One byte over kMaxFileBytes is the smallest size to be refused. Blanks alone would fail as
    // JSON as well, so the expected reason is what proves that the size stopped it.
    const std::vector<Case> cases = {
        {"fifo", [this] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"link to /dev/zero", [this] { fs::create_symlink("/dev/zero", file); }, "not a regular file"},
        {"over the limit", [this] { writeFile(file, std::string(PlayerPrefs::kMaxFileBytes + 1, ' ')); },
         "larger than 1 MiB"},
        {"folder", [this] { fs::create_directories(file); }, "folder"},
    };
    // remove_all deletes a link itself and does not follow it, so /dev/zero is left alone.
    auto fresh = [this](const Case& c) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh(c);
        ASSERT_TRUE(opensWithoutHanging(folder));
        // The child has already moved its file aside on disk, so the same state is built again for
        // the parent's own open, whose log lines can be checked.
        fresh(c);
        logs.clear();
        open();
        // symlink_status looks at the name itself and does not follow a link, so a link left in
        // place would be noticed. The same call after the save shows that a plain file was written
        // and not something behind a link.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].first.find(c.reason), std::string::npos) << logs[0].first;
        EXPECT_NE(logs[0].first.find("moved to"), std::string::npos) << logs[0].first;
        PlayerPrefs::SetInt("n", 2);
        ASSERT_TRUE(PlayerPrefs::Save());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(onDisk()["entries"]["n"]["value"], 2);
    }
}

// One invalid UTF-8 byte, or a damaged value, costs that value alone: it is dropped with a line
// naming it, every other setting is kept, and the store stays in place.
TEST_F(PlayerPrefsTest, OneBadValueCostsOnlyThatValue) {
    // The [ in "broken" is never closed, so the end of a damaged entry cannot be found by matching
    // brackets alone. Sound entries and the version follow the damaged ones, so reading has to
    // recover and go on.
    writeFile(file,
              "{\"entries\": {\n"
              "\"SoundState\": {\"type\": \"string\", \"value\": \"CloseSound\"},\n"
              "\"badText\": {\"type\": \"string\", \"value\": \"x\xFFy\"},\n"
              "\"bad\xC3name\": {\"type\": \"int\", \"value\": 1},\n"
              "\"broken\": {\"type\": \"int\", \"value\": [1,}},\n"
              "\"open_app_times\": {\"type\": \"int\", \"value\": 4},\n"
              "\"quick_color1\": {\"type\": \"string\", \"value\": \"1#0#0#1\"}\n"
              "}, \"version\": 1}");
    open();
    EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "CloseSound");
    EXPECT_EQ(PlayerPrefs::GetInt("open_app_times"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("quick_color1"), "1#0#0#1");
    EXPECT_FALSE(PlayerPrefs::HasKey("badText"));
    EXPECT_FALSE(PlayerPrefs::HasKey("broken"));
    EXPECT_TRUE(fs::exists(file)) << "not moved aside";
    ASSERT_EQ(logs.size(), 3u);
    for (const auto& [line, type] : logs) {
        EXPECT_EQ(type, LogType::Warning);
        EXPECT_NE(line.find("dropped the entry"), std::string::npos) << line;
    }
    // Counts the log lines that contain the text, so a result of 1 also rules out a repeated
    // warning.
    const auto names = [this](const char* name) {
        return std::count_if(logs.begin(), logs.end(),
                             [name](const auto& log) { return log.first.find(name) != std::string::npos; });
    };
    EXPECT_EQ(names("\"badText\""), 1);
    EXPECT_EQ(names("\"broken\""), 1);
    // C3 starts a two-byte character that the letter n cannot complete, so the log shows ? in its
    // place.
    EXPECT_EQ(names("bad?name"), 1) << "the broken name is shown as plain text";
}

// A float is 32-bit: 1e300 in the store is kept as the largest float (a log line says so) and
// written back as that number, never as null; an infinity set in code is stored the same way and a
// NaN is not stored at all.
TEST_F(PlayerPrefsTest, AFloatBeyondItsRangeIsKeptAsTheLargestFloatAndWrittenAsANumber) {
    // A double holds 1e300, but a float ends near 3.4e38, so these values do not fit and are
    // limited, with their sign kept.
    writeFile(file, R"({"version": 1, "entries": {
        "Mosaic_color_range": {"type": "float", "value": 1e300},
        "negative": {"type": "float", "value": -1e300},
        "tiny": {"type": "float", "value": 1e-300}}})");
    open();
    constexpr float kMax = std::numeric_limits<float>::max();
    EXPECT_EQ(PlayerPrefs::GetFloat("Mosaic_color_range"), kMax);
    EXPECT_EQ(PlayerPrefs::GetFloat("negative"), -kMax);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 0.0f);
    // The two limited values are logged. 1e-300 is too small for a float and becomes 0 without a
    // line.
    EXPECT_EQ(logs.size(), 2u);
    PlayerPrefs::SetFloat("infinite", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(PlayerPrefs::HasKey("nan"));
    PlayerPrefs::SetInt("changed", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    const nlohmann::json entries = onDisk()["entries"];
    for (const char* key : {"Mosaic_color_range", "infinite"}) {
        // JSON has no infinity and the library writes one as null, so the type is checked before
        // the number is read.
        ASSERT_TRUE(entries[key]["value"].is_number_float()) << key << ": " << entries[key].dump();
        // Widening a float to double is exact, so equality means that the file holds enough digits
        // to give back the same float.
        EXPECT_EQ(entries[key]["value"].get<double>(), static_cast<double>(kMax)) << key;
    }
    EXPECT_EQ(entries["negative"]["value"].get<double>(), -static_cast<double>(kMax));
    EXPECT_EQ(readFile(file).find("null"), std::string::npos) << readFile(file);
    open();
    EXPECT_EQ(PlayerPrefs::GetFloat("Mosaic_color_range"), kMax);
    EXPECT_EQ(PlayerPrefs::GetFloat("infinite"), kMax);
}

}  // namespace
