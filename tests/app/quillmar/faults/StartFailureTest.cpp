#include <functional>

#include "FaultFixture.h"

namespace {

// The Close button of the message window, in its own pixels (bottom right of 480 x 220).
constexpr int kCloseX = 420, kCloseY = 185;

struct Failure {
    const char* name;
    std::function<void(const fs::path& data, sqlite3** holder)> make;
    const char* says;
};

using StartFailureTest = FaultFixture;

// A database that cannot be opened no longer ends the app silently: a line on stderr names the
// database and the reason, a message window says it, and the exit code is 1. The skin file in hand
// is left as it was, and no log goes beside the data folder.
TEST_F(StartFailureTest, ADatabaseThatCannotBeOpenedIsSaidOnStderrAndInAWindow) {
    if (!hasProgram("xdotool")) GTEST_SKIP() << "needs xdotool (scripts/deps installs it)";
    const std::vector<Failure> failures = {
        {"link loop",
         [](const fs::path& folder, sqlite3**) {
             fs::create_symlink(folder / "partner", folder / "VeRiVida.db");
             fs::create_symlink(folder / "VeRiVida.db", folder / "partner");
         },
         "could not be opened: cannot read the database file: too many levels of symbolic links"},
        {"locked by another program",
         [](const fs::path& folder, sqlite3** holder) {
             ASSERT_EQ(sqlite3_open((folder / "VeRiVida.db").c_str(), holder), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(*holder, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         "could not be opened: database is locked"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        const fs::path folder = root / f.name;
        fs::create_directories(folder);
        ASSERT_EQ(PngCodec::Save(Texture2D(64, 64), (folder / "Editing.png").string()), "");
        const std::string skin = ReadText(folder / "Editing.png");
        sqlite3* holder = nullptr;
        f.make(folder, &holder);

        const std::string name = std::string(f.name) == "link loop" ? "loop" : "locked";
        ChildProcess& app = startApp(name, {}, folder);
        ASSERT_TRUE(
            waitForErr(app, name, "quillmar: the local database " + (folder / "VeRiVida.db").string()))
            << errOf(name);
        EXPECT_NE(errOf(name).find(f.says), std::string::npos) << errOf(name);
        const std::string window = windowOf(app);
        ASSERT_FALSE(window.empty()) << "no message window";
        EXPECT_EQ(xdo({"getwindowname", window}), "Quillmar\n");
        xdo({"mousemove", "--window", window, std::to_string(kCloseX), std::to_string(kCloseY), "click",
             "1"});
        EXPECT_TRUE(app.wait(std::chrono::seconds(60))) << "the Close button ends it";
        EXPECT_EQ(app.exitCode(), 1);
        if (holder) sqlite3_close(holder);

        EXPECT_EQ(ReadText(folder / "Editing.png"), skin);
        for (const auto& entry : fs::directory_iterator(root)) EXPECT_NE(entry.path().extension(), ".log");
        EXPECT_FALSE(fs::is_empty(folder / "logs")) << "the error has its log file inside the data folder";
    }
}

// A data folder that is no folder is said at once, before anything is written; a scripted run
// (a screenshot) gets the line and the code without a window to close.
TEST_F(StartFailureTest, ADataFolderThatIsAFileIsSaidAtOnce) {
    std::ofstream(root / "a-file") << "not a folder";
    EXPECT_EQ(screenshotRun("file", root / "a-file"), 1);
    const std::string err = errOf("file");
    EXPECT_NE(err.find("quillmar: the data folder " + (root / "a-file").string() + " is not a folder"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("quillmar.conf"), std::string::npos)
        << "the default settings file is no problem: " << err;
    EXPECT_EQ(ReadText(root / "a-file"), "not a folder");
}

}  // namespace

namespace {

// Mistakes in the settings are each one line at start, with the reason, and the app still starts
// on its defaults: a folder named as the settings file, an address with a space, a certificate
// file that is not there (said now, not at the first request).
TEST_F(StartFailureTest, EachSettingsMistakeIsOneLineAtStart) {
    fs::create_directories(root / "conf.d");
    const std::string ca = (root / "missing-ca.pem").string();
    ChildProcess& app = startApp(
        "mistakes", {"--settings", (root / "conf.d").string(), "--host", "https://exa mple/", "--ca-file", ca,
                     "--screenshot", (root / "shot.png").string(), "--frames", "4"});
    ASSERT_TRUE(app.wait(kStartLimit));
    EXPECT_EQ(app.exitCode(), 0) << errOf("mistakes");
    const std::string err = errOf("mistakes");
    const std::string lines[] = {
        "quillmar: cannot read " + (root / "conf.d").string() + ": it is a folder, not a file\n",
        "quillmar: host: not an http(s) address \"https://exa mple/\"\n",
        "quillmar: ca_file: cannot read " + ca + ": no such file\n",
    };
    for (const std::string& line : lines) {
        const std::size_t at = err.find(line);
        EXPECT_NE(at, std::string::npos) << line << "in:\n" << err;
        EXPECT_EQ(err.find(line, at + 1), std::string::npos) << "said twice: " << line;
    }
}

}  // namespace
