#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "XWindowDriver.h"
#include "common/Config.h"
#include "engine/SkinLayout.h"
#include "engine/SkinParts.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/texture/PngCodec.h"
#include "support/PrivateDisplay.h"

extern char** environ;

// Nothing painted is lost when the app ends: the real executable paints a cell of its flat editor
// under a press in the middle of its window, then is ended as a user's desktop ends it, and the
// editing file it leaves holds the paint.
namespace {

using Clock = std::chrono::steady_clock;

// Polls `ready` every 50 ms for up to `seconds`; true once it holds.
bool WaitFor(const std::function<bool()>& ready, double seconds = 30.0) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ready();
}

class EditingFileAtExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A display of its own: the clicks and the pixels read are this test's app's only, also
        // while other tests' windows are up.
        display_ = std::make_unique<PrivateDisplay>();
        if (!display_->ok()) GTEST_SKIP() << "needs Xvfb (scripts/deps installs it)";
        x_ = std::make_unique<XWindowDriver>(display_->name().c_str());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::path(QUILLMAR_TEST_TMP) / info->name();
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "cache");
        // The editing file the app writes, as the app names it for this data folder.
        Application::SetFolders((root_ / "data").string(), (root_ / "cache").string());
        editingFile_ = Config::EDIT_SKIN_PATH();
    }
    void TearDown() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Starts the app on its flat editor (the editor scene straight away, its tutorial already
    // seen) and waits until the skin's face shows in the middle.
    void Start() {
        PlayerPrefs::Open((root_ / "data").string());
        PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        std::vector<std::string> args = {
            QUILLMAR_APP_PATH,          "--data-dir", (root_ / "data").string(), "--cache-dir",
            (root_ / "cache").string(), "--scene",    Config::SCENE_SKIN_EDIT};
        std::vector<std::string> env = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display_->name()};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            // A sanitizer build of the app turns leak reports off itself.
            if (entry.rfind("ASAN_OPTIONS=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
                entry.rfind("DISPLAY=", 0) != 0)
                env.push_back(entry);
        }
        const std::string log = (root_ / "app.log").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            // The app's own output goes to its log beside the data folder.
            if (FILE* out = std::fopen(log.c_str(), "w")) {
                ::dup2(::fileno(out), STDOUT_FILENO);
                ::dup2(::fileno(out), STDERR_FILENO);
            }
            std::vector<char*> argv, envp;
            for (auto& a : args) argv.push_back(a.data());
            for (auto& e : env) envp.push_back(e.data());
            argv.push_back(nullptr);
            envp.push_back(nullptr);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ASSERT_GT(pid_, 0);
        ASSERT_TRUE(x_->connected());
        ASSERT_TRUE(WaitFor([&] { return x_->FindWindowOf(pid_); })) << "the app shows no window";
        ASSERT_TRUE(WaitFor([&] { return FindSkinNearTheMiddle(); }))
            << "the face of the start skin never showed in the middle";
    }

    // A point near the middle of the window inside a patch of the face's skin tone, clear of grid
    // lines; the place of the press.
    bool FindSkinNearTheMiddle() {
        constexpr int kReach = 40;
        const int cx = x_->width() / 2;
        const int cy = x_->height() / 2;
        const auto block = x_->Pixels(cx - kReach, cy - kReach, 2 * kReach + 1, 2 * kReach + 1);
        if (block.empty()) return false;
        const int side = 2 * kReach + 1;
        const auto skinAround = [&](int u, int v) {
            for (int dv = -3; dv <= 3; ++dv)
                for (int du = -3; du <= 3; ++du) {
                    const int a = u + du, b = v + dv;
                    if (a < 0 || b < 0 || a >= side || b >= side) return false;
                    if (!IsSkinTone(block[static_cast<std::size_t>(b * side + a)])) return false;
                }
            return true;
        };
        for (int r = 0; r < kReach; ++r)
            for (int dv = -r; dv <= r; ++dv)
                for (int du = -r; du <= r; ++du) {
                    if (std::max(std::abs(du), std::abs(dv)) != r || !skinAround(kReach + du, kReach + dv))
                        continue;
                    middleX_ = cx + du;
                    middleY_ = cy + dv;
                    return true;
                }
        return false;
    }

    // The start skin's face (a warm, light tone), not the red of the paint.
    static bool IsSkinTone(const XWindowDriver::Rgb& p) {
        return p.r > 150 && p.g > 110 && p.b > 60 && p.r > p.b + 40 && p.g > p.b;
    }
    bool PaintedRed() const {
        const auto p = x_->Pixel(middleX_, middleY_);
        return p && p->r > 200 && p->g < 60 && p->b < 60;
    }

    // The exit code of the app once it has ended, -1 when a signal ended it.
    int WaitForExit() {
        int status = 0;
        bool ended = WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; });
        if (!ended) return -2;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The editing file holds the first quick colour (red) on a texel of the head's front face,
    // where the start skin has none.
    ::testing::AssertionResult EditingFileHoldsThePaint() const {
        if (!std::filesystem::exists(editingFile_)) return ::testing::AssertionFailure() << "no editing file";
        const PngDecodeResult png = PngCodec::Load(editingFile_);
        if (!png.ok()) return ::testing::AssertionFailure() << png.error;
        const SkinElement face = SkinLayout::PartsTable(true)[SkinParts::FACE];
        for (int x = face.GetX(); x < face.GetX() + face.GetWidth(); ++x)
            for (int y = face.GetY(); y < face.GetY() + face.GetHeigth(); ++y)
                if (png.texture->GetPixel32(x, y) == Color32{255, 0, 0, 255})
                    return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no painted texel on the face";
    }

    std::filesystem::path root_;
    std::string editingFile_;
    std::unique_ptr<PrivateDisplay> display_;
    std::unique_ptr<XWindowDriver> x_;
    pid_t pid_ = -1;
    int middleX_ = 0;
    int middleY_ = 0;
};

// Ended while a stroke is still held: the background writer waits for the stroke's end, so only
// the way out can have written the paint.
TEST_F(EditingFileAtExitTest, SigtermWritesTheSkinBeingEditedFirst) {
    ASSERT_NO_FATAL_FAILURE(Start());
    x_->Press(middleX_, middleY_);
    ASSERT_TRUE(WaitFor([&] { return PaintedRed(); })) << "the held press painted nothing";
    ::kill(pid_, SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_TRUE(EditingFileHoldsThePaint());
}

TEST_F(EditingFileAtExitTest, TheWindowsCloseRequestWritesTheSkinBeingEditedFirst) {
    ASSERT_NO_FATAL_FAILURE(Start());
    x_->Press(middleX_, middleY_);
    ASSERT_TRUE(WaitFor([&] { return PaintedRed(); })) << "the held press painted nothing";
    x_->RequestClose();
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_TRUE(EditingFileHoldsThePaint());
}

// Killed outright, with no chance to write anything on the way out, 3 s after a tap: the editing
// file was written in the background meanwhile.
TEST_F(EditingFileAtExitTest, AKillThreeSecondsAfterAChangeLosesNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    x_->Press(middleX_, middleY_);
    x_->Release(middleX_, middleY_);
    ASSERT_TRUE(WaitFor([&] { return PaintedRed(); })) << "the tap painted nothing";
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ::kill(pid_, SIGKILL);
    EXPECT_EQ(WaitForExit(), -1);
    EXPECT_TRUE(EditingFileHoldsThePaint());
}

}  // namespace
