/*
 * Checks on a real file system that AtomicFile replaces a target whole or leaves it alone, and
 * that its leftover temporary files can be told apart and removed. The fixture hands each test an
 * emptied folder. Many tests compare a snapshot of the whole tree, so a stray temporary file fails
 * them just as wrong content does. Write failures come from folders prepared to be unwritable and
 * from a FileSizeLimit held in scope around the write. The rivalry test sets two writers, as
 * threads or as two processes, against one reader.
 */
#include "platform/files/AtomicFile.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives nullopt when the file cannot be opened and an empty string when it is empty, so callers
// can tell a missing file from an empty one.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry below a folder: a file's content, or "<folder>" for a folder.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Keys are relative to the folder, so an expected map can be written by hand as {"f.bin",
        // content}.
        const std::string name = fs::relative(entry.path(), folder).string();
        entries[name] = entry.is_directory() ? "<folder>" : readFile(entry.path()).value_or("<unreadable>");
    }
    return entries;
}

// Random bytes (NUL included), so that a mix of two versions or a cut-off copy shows.
std::string noise(unsigned seed, std::size_t size) {
    // The standard fixes the output of mt19937 for a given seed, so a seed gives the same bytes on
    // every run and a failure can be repeated.
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(random());
    return text;
}

// Each test works in its own empty folder.
class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name holds a slash, as in "AlwaysLeaveOneWholeVersion/Threads";
        // with an underscore it stays one folder name instead of two levels.
        std::replace(name.begin(), name.end(), '/', '_');
        folder = fs::path(QUILLMAR_TEST_TMP) / "files" / name;
        // Cleaning happens here and not after the test, so a failed test's files stay on disk
        // until its next run.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    fs::path folder;
};

// Writes through one of the two overloads.
enum class Overload { Text, Bytes };

void write(Overload overload, const fs::path& path, const std::string& content) {
    if (overload == Overload::Text) {
        AtomicFile::Write(path.string(), content);
        return;
    }
    // The iterator pair copies every byte up to the string's size, so NUL bytes reach this
    // overload as well.
    AtomicFile::Write(path.string(), Bytes(content.begin(), content.end()));
}

struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // the target's content before the write, if it exists
    std::string content;
};

TEST_F(AtomicFileTest, WritesANewFileOrReplacesTheOldOneWholeAndLeavesNothingElse) {
    // The two size changes catch a write in place: 2 bytes put over 70000 without truncation would
    // leave 69998 old ones behind. Strings holding NUL give their length, because the constructor
    // from a plain literal stops at the first NUL.
    const std::vector<WriteCase> cases = {
        {"new file", std::nullopt, "hello"},
        {"longer over shorter", std::string("\x01\x02", 2), noise(1, 70000)},
        {"shorter over longer", noise(2, 70000), std::string("\x04\x05", 2)},
        {"empty over content", "old", ""},
        {"bytes with NUL", std::nullopt, std::string("a\0b\0", 4)},
    };
    for (const Overload overload : {Overload::Text, Overload::Bytes}) {
        for (const WriteCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (overload == Overload::Text ? " (text)" : " (bytes)"));
            // The cases share one target name, so without this "new file" would find the previous
            // round's f.bin on the second pass.
            fs::remove_all(folder);
            fs::create_directories(folder);
            const fs::path target = folder / "f.bin";
            if (c.before) write(overload, target, *c.before);
            write(overload, target, c.content);
            // Comparing the whole folder checks the content and the absence of any second entry in
            // one step.
            EXPECT_EQ(snapshot(folder), (std::map<std::string, std::string>{{"f.bin", c.content}}));
        }
    }
}

// One way to make a write fail. `make` is a plain function pointer, so the lambdas in the table
// cannot capture anything and get the folder as an argument.
struct FailingWrite {
    const char* name;
    // Prepares the folder and gives the target to write.
    fs::path (*make)(const fs::path& folder);
    bool diskFull = false;
};

// GoogleTest finds this by argument type and prints the case's name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const FailingWrite& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from AtomicFileTest.
class AtomicFileFailures : public AtomicFileTest, public testing::WithParamInterface<FailingWrite> {};

// Every case fails for root as well: none relies on permissions.
TEST_P(AtomicFileFailures, ChangeNothingAndNameTheTarget) {
    const fs::path target = GetParam().make(folder);
    // Taken after make() has run, so whatever the case prepared counts as the state to keep.
    const auto before = snapshot(folder);
    try {
        // Declared inside the try block, so the limit is destroyed before the handler runs and
        // before the second snapshot. The write asks for 65536 bytes against a limit of 4096.
        std::optional<FileSizeLimit> limit;
        if (GetParam().diskFull) limit.emplace(4096);
        AtomicFile::Write(target.string(), noise(3, 64 * 1024));
        // This records a failure without leaving the test, so the folder is still compared below.
        ADD_FAILURE() << "the write succeeded";
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
    // For "FolderMissing" both snapshots must be empty, so the write may not create the missing
    // parent folder either.
    EXPECT_EQ(snapshot(folder), before) << "the target changed or a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AtomicFileFailures,
    testing::Values(FailingWrite{"FolderMissing", [](const fs::path& f) { return f / "nowhere" / "a.bin"; }},
                    FailingWrite{"ParentIsAFile",
                                 [](const fs::path& f) {
                                     // The temporary stream closes at the end of the statement, so
                                     // the content is on disk before the snapshot reads it.
                                     std::ofstream(f / "plain") << "x";
                                     return f / "plain" / "a.bin";
                                 }},
                    FailingWrite{"TargetIsAFolder",
                                 [](const fs::path& f) {
                                     fs::create_directories(f / "taken.bin");
                                     // The file inside lets the snapshot show that the folder's
                                     // content survived, not just the folder.
                                     std::ofstream(f / "taken.bin" / "inside") << "kept";
                                     return f / "taken.bin";
                                 }},
                    FailingWrite{"DiskFullHalfWay",
                                 [](const fs::path& f) {
                                     // The old content is written while no limit is set, since the
                                     // test calls make() before it creates the limit.
                                     AtomicFile::Write((f / "a.bin").string(),
                                                       std::string_view("old content"));
                                     return f / "a.bin";
                                 },
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, AUsersOwnTemporaryFileIsNeverTouched) {
    const fs::path target = folder / "skin.png";
    // This is the target's name with a plain ".tmp" added, so a writer using that fixed name would
    // overwrite it.
    std::ofstream(folder / "skin.png.tmp") << "mine";
    AtomicFile::Write(target.string(), std::string_view("one"));
    AtomicFile::Write(target.string(), std::string_view("two"));
    {
        // The third write fails, 4096 bytes against 16, so cleaning up after an error must spare
        // the user's file too. The block ends the limit before the snapshot.
        const FileSizeLimit limit(16);
        EXPECT_THROW(AtomicFile::Write(target.string(), noise(4, 4096)), FileWriteError);
    }
    EXPECT_EQ(snapshot(folder),
              (std::map<std::string, std::string>{{"skin.png", "two"}, {"skin.png.tmp", "mine"}}));
}

TEST_F(AtomicFileTest, ANewFileGetsTheUsualPermissions) {
    struct Case {
        mode_t umask;
        fs::perms expected;
    };
    using P = fs::perms;
    // The expected modes are 0666 without the umask bits: 022 gives 0644 and 077 gives 0600.
    const Case cases[] = {
        {022, P::owner_read | P::owner_write | P::group_read | P::others_read},
        {077, P::owner_read | P::owner_write},
    };
    for (const Case& c : cases) {
        // The umask belongs to the whole process, so the previous one is put back right after the
        // write and before the check.
        const mode_t previous = ::umask(c.umask);
        // to_string prints decimal, so the files are "mode-18" and "mode-63". Separate names make
        // each round create a new file instead of replacing one.
        const fs::path target = folder / ("mode-" + std::to_string(c.umask));
        AtomicFile::Write(target.string(), std::string_view("x"));
        ::umask(previous);
        // The mask drops the set-user-ID, set-group-ID and sticky bits, which the table does not
        // list.
        EXPECT_EQ(fs::status(target).permissions() & P::all, c.expected) << std::oct << c.umask;
    }
}

// Writes `content` to the target again and again; false when a write failed.
bool writeMany(const fs::path& target, const std::string& content, int times) {
    // The error becomes a return value because an exception leaving a thread's function would end
    // the whole test program; the child process turns the same value into its exit status. The
    // first failure ends the loop.
    try {
        for (int i = 0; i < times; ++i) AtomicFile::Write(target.string(), content);
        return true;
    } catch (const FileWriteError&) {
        return false;
    }
}

enum class Rival { Thread, Process };

void PrintTo(Rival rival, std::ostream* os) {
    *os << (rival == Rival::Thread ? "Threads" : "Processes");
}

class AtomicFileRivals : public AtomicFileTest, public testing::WithParamInterface<Rival> {};

// Two writers replace the same file over and over while a reader keeps reading it: every read and
// the end result are one writer's whole content, and no temporary file is left.
TEST_P(AtomicFileRivals, AlwaysLeaveOneWholeVersion) {
    constexpr int kWrites = 150;
    const fs::path target = folder / "shared.bin";
    // The two versions differ in seed and in size, 49152 and 81920 bytes, so a file cut short or
    // mixed from both equals neither.
    const std::string mine = noise(5, 48 * 1024);
    const std::string theirs = noise(6, 80 * 1024);
    // The target exists before the reader starts, which is why a read that finds no file can count
    // as bad.
    AtomicFile::Write(target.string(), mine);

    // The process is forked before any thread starts, so the child is a plain copy.
    pid_t child = -1;
    if (GetParam() == Rival::Process) {
        child = ::fork();
        ASSERT_GE(child, 0);
        // _exit skips the exit handlers and stream buffers copied from the parent, so the child
        // cannot repeat the parent's test output. Its status is 0 only if all its writes
        // succeeded.
        if (child == 0) ::_exit(writeMany(target, theirs, kWrites) ? 0 : 1);
    }
    std::atomic<bool> writing{true};
    std::atomic<int> failedWriters{0};
    // A plain int is enough: only the reader thread changes it, and the test looks at it after
    // join().
    int badReads = 0;
    std::thread reader([&] {
        while (writing) {
            const std::optional<std::string> seen = readFile(target);
            if (!seen || (*seen != mine && *seen != theirs)) ++badReads;
        }
    });
    std::vector<std::thread> writers;
    // This writer runs in both variants; its rival is either the second thread below or the child
    // forked above.
    writers.emplace_back([&] { failedWriters += writeMany(target, mine, kWrites) ? 0 : 1; });
    if (GetParam() == Rival::Thread)
        writers.emplace_back([&] { failedWriters += writeMany(target, theirs, kWrites) ? 0 : 1; });
    for (std::thread& writer : writers) writer.join();
    // In the thread variant child is still -1, so there is nothing to wait for.
    if (child > 0) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's writes failed";
    }
    // Cleared only after both writers have finished, so the reader keeps going for as long as the
    // file is being replaced.
    writing = false;
    reader.join();

    EXPECT_EQ(failedWriters, 0);
    EXPECT_EQ(badReads, 0) << "a read saw a missing, torn or mixed file";
    const auto left = snapshot(folder);
    ASSERT_EQ(left.size(), 1u) << "a temporary file was left";
    ASSERT_TRUE(left.contains("shared.bin"));
    // Nothing orders the two writers, so either one may have made the last replacement.
    EXPECT_TRUE(left.at("shared.bin") == mine || left.at("shared.bin") == theirs);
}

INSTANTIATE_TEST_SUITE_P(Table, AtomicFileRivals, testing::Values(Rival::Thread, Rival::Process),
                         [](const auto& info) {
                             return info.param == Rival::Thread ? "Threads" : "Processes";
                         });

}  // namespace

TEST_F(AtomicFileTest, OnlyItsOwnTemporaryNamesAreTemporary) {
    struct Case {
        const char* name;
        bool temporary;
    };
    // A temporary name is a non-empty stem, then ".tmp-", then exactly eight letters or digits at
    // the very end. The false rows each break one part: no suffix, seven characters, nine, an
    // underscore, no stem, and an extension after the suffix.
    const Case cases[] = {
        {"prefs.json.tmp-a1B2c3D4", true},
        {"Editing.png.tmp-00000000", true},
        {"prefs.json.tmp", false},
        {"prefs.json.tmp-a1B2c3D", false},
        {"prefs.json.tmp-a1B2c3D45", false},
        {"prefs.json.tmp-a1B2_3D4", false},
        {".tmp-a1B2c3D4", false},
        {"out.png.tmp-a1B2c3D4.png", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AtomicFile::IsTemporaryName(c.name), c.temporary) << c.name;
}

TEST_F(AtomicFileTest, LeftoversOfAKilledWriterAreRemovedAndNothingElse) {
    // Near misses that must survive: a plain ".tmp" file, and a name with the marker in the middle
    // instead of at the end.
    const std::map<std::string, std::string> kept = {
        {"prefs.json", "store"}, {"prefs.json.tmp", "the user's own"}, {"notes.tmp-12345678.txt", "own"}};
    for (const auto& [name, text] : kept) std::ofstream(folder / name) << text;
    for (const char* name : {"prefs.json.tmp-Ab3dE6gH", "Editing.png.tmp-00000000"})
        std::ofstream(folder / name) << "half";
    // A folder and a link under a temporary name are not files this writer made.
    fs::create_directories(folder / "sub.tmp-AAAAAAAA");
    // The link points at a kept file, so the checks below cover both the link itself and the file
    // it leads to.
    fs::create_symlink(folder / "prefs.json", folder / "link.tmp-BBBBBBBB");
    fs::create_directories(folder / "deeper");
    std::ofstream(folder / "deeper" / "x.tmp-CCCCCCCC") << "not in this folder";

    // The result counts the removed files. Both were written a moment ago, so without a minimum
    // age even fresh ones go.
    EXPECT_EQ(AtomicFile::RemoveLeftovers(folder.string()), 2);

    for (const auto& [name, text] : kept) EXPECT_EQ(readFile(folder / name), text) << name;
    EXPECT_TRUE(fs::is_directory(folder / "sub.tmp-AAAAAAAA"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.tmp-BBBBBBBB"));
    EXPECT_TRUE(fs::exists(folder / "deeper" / "x.tmp-CCCCCCCC"));
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp-Ab3dE6gH"));
    // A folder that does not exist gives 0, not an exception.
    EXPECT_EQ(AtomicFile::RemoveLeftovers((folder / "missing").string()), 0);
}

TEST_F(AtomicFileTest, AFreshTemporaryFileOutlivesAMinimumAge) {
    const fs::path fresh = folder / "a.png.tmp-Fresh123";
    const fs::path old = folder / "b.png.tmp-Old45678";
    std::ofstream(fresh) << "being written";
    std::ofstream(old) << "left by a crash";
    // Setting the time back makes this file two hours old against a minimum of one hour, while the
    // other was written just now.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(2));
    EXPECT_EQ(AtomicFile::RemoveLeftovers(folder.string(), std::chrono::hours(1)), 1);
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_FALSE(fs::exists(old));
}
