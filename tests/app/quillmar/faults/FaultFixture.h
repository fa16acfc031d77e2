#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "platform/files/AtomicFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFileFormat.h"
#include "platform/texture/PngCodec.h"
#include "support/PrivateDisplay.h"

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test: a folder of its own (data, cache, a home whose ~/.cache must stay empty), an X
// display of its own, and the real application started on them.
class FaultFixture : public ::testing::Test {
protected:
    static constexpr auto kStartLimit = std::chrono::seconds(90);

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(QUILLMAR_TEST_TMP) / "faults" / info->name();
        fs::remove_all(root);
        fs::create_directories(root / "home");
        data = root / "data";
        cache = root / "cache";
        if (!hasProgram("Xvfb")) GTEST_SKIP() << "needs Xvfb (scripts/deps installs it)";
        display = std::make_unique<PrivateDisplay>();
        if (!display->ok()) GTEST_SKIP() << "Xvfb did not start a display";
    }
    void TearDown() override {
        apps.clear();
        display.reset();
    }

    static bool hasProgram(const std::string& name) {
        for (const char* folder : {"/usr/bin/", "/bin/", "/usr/local/bin/"})
            if (fs::exists(std::string(folder) + name)) return true;
        return false;
    }

    ChildProcess::Options environment(const std::string& name) const {
        ChildProcess::Options options;
        options.set = {"DISPLAY=" + display->name(), "QT_QPA_PLATFORM=xcb",
                       "HOME=" + (root / "home").string()};
        options.remove = {"ASAN_OPTIONS", "XDG_CACHE_HOME", "XDG_DATA_HOME", "WAYLAND_DISPLAY"};
        options.out = root / (name + ".out");
        options.err = root / (name + ".err");
        return options;
    }

    // Starts the app on the test's folders (or `dataFolder`); the run is kept until the test ends.
    ChildProcess& startApp(const std::string& name, std::vector<std::string> extra = {},
                           std::optional<fs::path> dataFolder = {},
                           std::optional<rlim_t> fileSizeLimit = {}) {
        std::vector<std::string> argv = {QUILLMAR_APP_PATH, "--data-dir",
                                         (dataFolder ? *dataFolder : data).string(), "--cache-dir",
                                         cache.string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        ChildProcess::Options options = environment(name);
        options.fileSizeLimit = fileSizeLimit;
        apps.push_back(std::make_unique<ChildProcess>(argv, options));
        return *apps.back();
    }
    std::string errOf(const std::string& name) const { return ReadText(root / (name + ".err")); }

    // The editor straight away, as on a later start: the first start's tutorial has been seen, so
    // the editor's grid and keys take the input.
    ChildProcess& startEditor(const std::string& name, std::optional<rlim_t> fileSizeLimit = {}) {
        fs::create_directories(data);
        PlayerPrefs::Open(data.string());
        PlayerPrefs::SetInt("isFirstOpen2", 1);
        EXPECT_TRUE(PlayerPrefs::Save());
        return startApp(name, {"--scene", "SkinEdit"}, {}, fileSizeLimit);
    }

    // A screenshot run: starts, paints some frames, quits by itself; its exit code.
    int screenshotRun(const std::string& name, std::optional<fs::path> dataFolder = {}) {
        ChildProcess& app =
            startApp(name, {"--screenshot", (root / (name + ".png")).string(), "--frames", "8"}, dataFolder);
        EXPECT_TRUE(app.wait(kStartLimit)) << name << " did not end";
        return app.exitCode();
    }

    // xdotool on the test's display; its standard output.
    std::string xdo(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {"/usr/bin/xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        ChildProcess::Options options = environment("xdotool");
        ChildProcess tool(argv, options);
        tool.wait(std::chrono::seconds(30));
        return ReadText(options.out);
    }
    // The last window of a process, once it has one (empty when it ends or none comes).
    std::string windowOf(ChildProcess& app) {
        const auto until = std::chrono::steady_clock::now() + kStartLimit;
        while (app.running() && std::chrono::steady_clock::now() < until) {
            std::istringstream ids(xdo({"search", "--onlyvisible", "--pid", std::to_string(app.pid())}));
            std::string id, last;
            while (ids >> id) last = id;
            if (!last.empty()) return last;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }
    // Waits until the process's stderr holds `text` (or it ends); true when it does.
    bool waitForErr(ChildProcess& app, const std::string& name, const std::string& text) {
        const auto until = std::chrono::steady_clock::now() + kStartLimit;
        while (std::chrono::steady_clock::now() < until) {
            if (errOf(name).find(text) != std::string::npos) return true;
            if (!app.running()) return errOf(name).find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // --- What must hold of the data folder after anything ---

    // Each file is whole: the editing file a skin, the preferences a complete store (no value
    // dropped), the database intact after SQLite's own recovery.
    void expectFilesValid(const fs::path& folder, const std::string& when) {
        const fs::path editing = folder / "Editing.png";
        if (fs::exists(editing)) {
            const PngDecodeResult skin = PngCodec::Load(editing.string(), PngLimits::Skin());
            EXPECT_TRUE(skin.ok()) << when << ": " << skin.error;
        }
        const fs::path prefs = folder / "prefs.json";
        if (fs::exists(prefs)) {
            const PrefsFileFormat::Parsed store = PrefsFileFormat::Parse(ReadText(prefs));
            EXPECT_EQ(store.problem, "") << when;
            EXPECT_TRUE(store.notes.empty()) << when << ": " << store.notes.front();
        }
        const fs::path database = folder / "VeRiVida.db";
        if (fs::exists(database)) {
            EXPECT_EQ(integrity(database), "ok") << when;
        }
        // A store or database the app found torn would have been set aside at its start.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << when << ": " << name;
            EXPECT_EQ(name.find(".unreadable-"), std::string::npos) << when << ": " << name;
        }
    }

    static std::string integrity(const fs::path& database) {
        sqlite3* db = nullptr;
        std::string answer = "cannot open";
        if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return answer;
    }

    // The atomic writer's temporary files anywhere below a folder.
    static std::vector<fs::path> temporaryFiles(const fs::path& folder) {
        std::vector<fs::path> found;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(folder, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (AtomicFile::IsTemporaryName(it->path().filename().string())) found.push_back(it->path());
        }
        return found;
    }
    static std::vector<fs::path> emptyLogFiles(const fs::path& folder) {
        std::vector<fs::path> found;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(folder, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().extension() == ".log" && fs::file_size(it->path(), error) == 0)
                found.push_back(it->path());
        }
        return found;
    }

    fs::path root, data, cache;
    std::unique_ptr<PrivateDisplay> display;
    std::vector<std::unique_ptr<ChildProcess>> apps;
};
