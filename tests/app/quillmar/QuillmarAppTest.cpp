#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "support/QtRenderTestEnvironment.h"

namespace {

struct AppRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the real `quillmar` executable (on the test's X display) and waits for it; `bareSession`
// leaves out the session's runtime folder, as a bare X server or a service has none.
AppRun RunApp(const QStringList& arguments, bool bareSession = false) {
    QProcess process;
    // A real window on the display. A sanitizer build of the app turns leak reports off itself,
    // so a clean close exits with 0 here as it does for a user.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("ASAN_OPTIONS");
    if (bareSession) environment.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(environment);
    process.start(QUILLMAR_APP_PATH, arguments);
    AppRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = "did not finish";
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

class QuillmarAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = QString(QUILLMAR_TEST_TMP) + "/app/" + info->name();
        QDir(root_).removeRecursively();
        QDir().mkpath(root_ + "/data");
        QDir().mkpath(root_ + "/cache");
    }
    QStringList Folders() const { return {"--data-dir", root_ + "/data", "--cache-dir", root_ + "/cache"}; }
    std::string Shot() const { return (root_ + "/shot.png").toStdString(); }
    QStringList ScreenshotArgs(int frames = 12) const {
        return Folders() + QStringList{"--screenshot", QString::fromStdString(Shot()), "--frames",
                                       QString::number(frames)};
    }

    QString root_;
};

TEST_F(QuillmarAppTest, HelpListsTheOptionsAndExitsWithZero) {
    const AppRun run = RunApp({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* option :
         {"--data-dir", "--cache-dir", "--settings", "--scene", "--switch-mark", "--screenshot", "--frames",
          "--host", "--deny-permissions", "--ca-file", "--verbose"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST_F(QuillmarAppTest, MistakesOnTheCommandLineStopWithACode) {
    const std::vector<QStringList> mistakes = {
        {"--bogus"}, {"--frames", "0"}, {"--frames", "many"}, {"--switch-mark", "x"}, {"--data-dir"},
    };
    for (const auto& args : mistakes) {
        const AppRun run = RunApp(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(" ").toStdString();
        EXPECT_NE(run.err.find("quillmar:"), std::string::npos) << run.err;
    }
}

// A normal start says nothing alarming, on the start-up scene as in the editor: no warning or
// error line, no device call (those are debug lines, shown with --verbose), no complaint of Qt's
// about its runtime folder.
TEST_F(QuillmarAppTest, ANormalStartIsQuietOnStderr) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    for (const char* scene : {"", "SkinEdit"}) {
        for (bool verbose : {false, true}) {
            SCOPED_TRACE(std::string(*scene ? scene : "start-up") + (verbose ? ", verbose" : ""));
            QStringList args = ScreenshotArgs();
            if (*scene) args << "--scene" << scene;
            if (verbose) args << "--verbose";
            const AppRun run = RunApp(args, true);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            for (const char* alarming :
                 {"[Warning]", "[Error]", "[Exception]", "XDG_RUNTIME_DIR", "QStandardPaths"})
                EXPECT_EQ(run.err.find(alarming), std::string::npos) << alarming << " in:\n" << run.err;
            const bool deviceCalls = run.err.find("Device call:") != std::string::npos;
            // The editor scene calls the device side as it starts.
            if (*scene) {
                EXPECT_EQ(deviceCalls, verbose) << run.err;
            } else if (!verbose) {
                EXPECT_FALSE(deviceCalls) << run.err;
            }
        }
    }
}

TEST_F(QuillmarAppTest, AnUnknownSceneStopsWithACode) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const AppRun run = RunApp(Folders() + QStringList{"--scene", "Nowhere"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Nowhere"), std::string::npos) << run.err;
}

TEST_F(QuillmarAppTest, TheScreenshotIsAPngOfTheWindowAndThePreferencesAreSaved) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const AppRun run = RunApp(ScreenshotArgs());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PngDecodeResult shot = PngCodec::Load(Shot());
    ASSERT_TRUE(shot.texture) << shot.error;
    EXPECT_EQ(shot.texture->width(), 450);
    EXPECT_EQ(shot.texture->height(), 800);
    EXPECT_TRUE(QFile::exists(root_ + "/data/" + PlayerPrefs::kFileName)) << "saved at exit";
}

TEST_F(QuillmarAppTest, TheWindowComesBackAtItsRememberedSize) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    PlayerPrefs::Open((root_ + "/data").toStdString());
    PlayerPrefs::SetInt("quillmar.window.width", 360);
    PlayerPrefs::SetInt("quillmar.window.height", 640);
    ASSERT_TRUE(PlayerPrefs::Save());
    const AppRun run = RunApp(ScreenshotArgs());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PngDecodeResult shot = PngCodec::Load(Shot());
    ASSERT_TRUE(shot.texture) << shot.error;
    EXPECT_EQ(shot.texture->width(), 360);
    EXPECT_EQ(shot.texture->height(), 640);
}

TEST_F(QuillmarAppTest, TheEditorSceneShowsTheSkinInTheMiddleOfTheWindow) {
    if (!QtRenderTestEnvironment::HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    // Straight into the editor, its first-start tutorial already seen.
    PlayerPrefs::Open((root_ + "/data").toStdString());
    PlayerPrefs::SetInt("isFirstOpen2", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const AppRun run = RunApp(ScreenshotArgs(40) + QStringList{"--scene", "SkinEdit"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PngDecodeResult shot = PngCodec::Load(Shot());
    ASSERT_TRUE(shot.texture) << shot.error;
    // The camera's clear colour is the background; the start screen shows the skin in the middle.
    const Color32 background{0x3A, 0x3F, 0x4B, 0xFF};
    const Color32 middle = shot.texture->GetPixel32(shot.texture->width() / 2, shot.texture->height() / 2);
    const int difference = std::abs(middle.r - background.r) + std::abs(middle.g - background.g) +
                           std::abs(middle.b - background.b);
    EXPECT_GT(difference, 24) << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
}

// The built executable finds the template skins beside it, the same files as in the source tree.
TEST(QuillmarAppBuildTest, TheTemplateSkinsAreCopiedBesideTheExecutable) {
    const QString beside = QFileInfo(QUILLMAR_APP_PATH).absolutePath() + "/templates/";
    const QString source = QString(QUILLMAR_SOURCE_DIR) + "/assets/templates/";
    for (const char* name : {"steve_64.png", "alex_64.png", "steve_128.png", "alex_128.png"}) {
        QFile copied(beside + name);
        QFile original(source + name);
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << name;
        ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(copied.readAll(), original.readAll()) << name;
    }
}

}  // namespace
