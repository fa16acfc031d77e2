#include <unistd.h>

#include "FaultFixture.h"
#include "TestMount.h"

namespace {

constexpr int kGridX = 110, kGridY = 305;

class DiskFaultTest : public FaultFixture {
protected:
    // Paints a texel and presses E and B (their buttons save the editing file) until the save is
    // seen (the file, or on a full disk the failure on stderr): input sent while the window is
    // still loading is lost. Then quits cleanly.
    void paintAndSave(const std::string& name, bool full, std::optional<rlim_t> fileSizeLimit = {}) {
        ChildProcess& app = startEditor(name, fileSizeLimit);
        const std::string window = windowOf(app);
        ASSERT_FALSE(window.empty()) << errOf(name);
        xdo({"windowfocus", window});
        xdo({"windowsize", window, full ? "420" : "440", "760"});
        const std::string failure = "cannot write " + (data / "Editing.png").string();
        auto saved = [&] {
            return full ? errOf(name).find(failure) != std::string::npos : fs::exists(data / "Editing.png");
        };
        const auto until = std::chrono::steady_clock::now() + kStartLimit;
        while (!saved() && app.running() && std::chrono::steady_clock::now() < until) {
            xdo({"mousemove", "--window", window, std::to_string(kGridX), std::to_string(kGridY), "click",
                 "1"});
            xdo({"key", "e"});
            xdo({"key", "b"});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(saved()) << errOf(name);
        app.signal(SIGTERM);
        ASSERT_TRUE(app.wait(std::chrono::seconds(60))) << errOf(name);
        EXPECT_TRUE(app.exited()) << "ended by a signal: " << errOf(name);
    }

    struct Snapshot {
        std::string editing, prefs, database;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        return {ReadText(data / "Editing.png"), ReadText(data / "prefs.json"),
                ReadText(data / "VeRiVida.db")};
    }
};

// A full disk: every save fails and the files on disk stay exactly as they were, no temporary
// file is left and no empty log file is made. A small tmpfs where the machine allows mounting,
// else a file-size limit on the app (which fails writes the same way).
TEST_F(DiskFaultTest, OnAFullDiskEveryFileStaysAsItWas) {
    if (!hasProgram("xdotool")) GTEST_SKIP() << "needs xdotool (scripts/deps installs it)";
    fs::create_directories(data);
    TestMount disk = TestMount::Tmpfs(data.string(), "1m");
    paintAndSave("fill", false);
    ASSERT_TRUE(fs::exists(data / "Editing.png")) << errOf("fill");
    const Snapshot before = snapshot();

    std::optional<rlim_t> limit;
    if (disk.ok()) {
        // Fill what is left.
        std::ofstream filler(data / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    } else {
        limit = 1;
        std::cout << "no tmpfs (" << disk.error() << "): a file-size limit stands in for the full disk\n";
    }
    paintAndSave("full", true, limit);

    EXPECT_TRUE(snapshot() == before) << "a file changed on the full disk";
    expectFilesValid(data, "after the full disk");
    EXPECT_EQ(temporaryFiles(data), std::vector<fs::path>{});
    EXPECT_EQ(emptyLogFiles(data), std::vector<fs::path>{});
}

// A read-only data folder (root ignores permissions, so a read-only mount): the start says the
// folder cannot be written and stops with 1, changing nothing.
TEST_F(DiskFaultTest, AReadOnlyDataFolderIsSaidAndLeftAsItWas) {
    EXPECT_EQ(screenshotRun("prepare"), 0) << errOf("prepare");
    ASSERT_EQ(PngCodec::Save(Texture2D(64, 64), (data / "Editing.png").string()), "");
    fs::remove(data / "quillmar.lock");
    const Snapshot before = snapshot();
    std::optional<TestMount> mount;
    if (::geteuid() == 0) {
        mount.emplace(TestMount::ReadOnlyBind(data.string()));
        if (!mount->ok())
            GTEST_SKIP() << "root writes through permissions and no read-only mount is allowed here ("
                         << mount->error() << ")";
    } else {
        fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    EXPECT_EQ(screenshotRun("readonly"), 1);
    EXPECT_NE(errOf("readonly").find("quillmar: cannot write in the data folder " + data.string() + ": "),
              std::string::npos)
        << errOf("readonly");
    mount.reset();
    fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(fs::exists(data / "quillmar.lock"));
}

}  // namespace
