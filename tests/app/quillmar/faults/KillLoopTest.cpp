#include <random>

#include "FaultFixture.h"

namespace {

// The editor's grid of the start screen, in window pixels, and the keys of tools whose buttons
// save the editing file.
constexpr int kGridLeft = 112, kGridTop = 300, kGridSize = 226;
const char* const kSavingKeys[] = {"b", "e", "m"};

using KillLoopTest = FaultFixture;

// kill -9 at any moment while the app paints and saves: afterwards the editing file, the
// preferences and the database are each whole (the old or the new one, never torn), and the next
// start removes the temporary files a killed save left.
TEST_F(KillLoopTest, AKillWhilePaintingAndSavingLeavesEveryFileWhole) {
    if (!hasProgram("xdotool")) GTEST_SKIP() << "needs xdotool (scripts/deps installs it)";
    std::mt19937 random(20260101);
    constexpr int kRuns = 10;
    for (int run = 0; run < kRuns; ++run) {
        const std::string name = "run" + std::to_string(run);
        ChildProcess& app = startEditor(name);
        const std::string window = windowOf(app);
        ASSERT_FALSE(window.empty()) << "no window: " << errOf(name);
        xdo({"windowfocus", window});
        // The first run saves for sure (input sent while the window still loads is lost), so the
        // runs are seen to write.
        const auto until = std::chrono::steady_clock::now() + kStartLimit;
        while (run == 0 && !fs::exists(data / "Editing.png") && std::chrono::steady_clock::now() < until) {
            xdo({"key", "b"});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const int actions = std::uniform_int_distribution<int>(2, 30)(random);
        for (int a = 0; a < actions && app.running(); ++a) {
            if (random() % 3 == 0) {
                xdo({"key", kSavingKeys[random() % 3]});
            } else if (random() % 7 == 0) {
                // A new window size is a preference written within a second.
                xdo({"windowsize", window, std::to_string(400 + random() % 100),
                     std::to_string(700 + random() % 150)});
            } else {
                const int x = kGridLeft + static_cast<int>(random() % kGridSize);
                const int y = kGridTop + static_cast<int>(random() % kGridSize);
                xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
        app.signal(SIGKILL);
        ASSERT_TRUE(app.wait(std::chrono::seconds(30)));
        expectFilesValid(data, name);
    }
    EXPECT_TRUE(fs::exists(data / "Editing.png")) << "the runs saved the skin at least once";

    // Leftovers of a killed save (planted ones too, so the start is seen to remove them).
    for (const char* planted : {"prefs.json.tmp-Zz9Yy8Xx", "Editing.png.tmp-Aa1Bb2Cc"})
        std::ofstream(data / planted) << "half";
    EXPECT_EQ(screenshotRun("after"), 0) << errOf("after");
    EXPECT_EQ(temporaryFiles(data), std::vector<fs::path>{});
    expectFilesValid(data, "after the last start");
}

}  // namespace
