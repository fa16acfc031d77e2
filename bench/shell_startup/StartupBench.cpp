#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QQuickWindow>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "shell/EditorScene.h"
#include "shell/PreLoadingScene.h"
#include "shell/Splash.h"
#include "shell/SplashScene.h"
#include "support/OffscreenUiWorld.h"

namespace {

// Goal: under 0.5 s from starting the executable to its first shown frame (the pre-loading panel)
// on a fresh data folder. The app saves that frame as a picture (--screenshot --frames 1) and the
// clock stops when the picture's file appears, after the frame was shown and grabbed: an upper
// bound. Needs an X display (xvfb-run).
void BM_ColdStartToTheFirstFrameOfTheSplash(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs an X display (run under xvfb-run)");
        return;
    }
    const QString root = QDir::tempPath() + "/quillmar_startup_bench";
    for (auto _ : state) {
        state.PauseTiming();
        QDir(root).removeRecursively();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        const QStringList arguments = {"--data-dir",   root + "/data",     "--cache-dir", root + "/cache",
                                       "--screenshot", root + "/shot.png", "--frames",    "1"};
        const QString shot = root + "/shot.png";
        QElapsedTimer waited;
        state.ResumeTiming();
        process.start(QUILLMAR_APP_PATH, arguments);
        waited.start();
        while (!QFileInfo(shot).exists() && waited.elapsed() < 30000) QThread::usleep(500);
        state.PauseTiming();
        const bool clean = process.waitForFinished(30000) && process.exitCode() == 0;
        state.ResumeTiming();
        if (!clean || !QFileInfo(shot).exists()) {
            state.SkipWithError("the app did not start and end cleanly");
            return;
        }
    }
}
BENCHMARK(BM_ColdStartToTheFirstFrameOfTheSplash)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// The menu scene on the real UI offscreen, the runtime on a fake clock.
struct MenuWorld : OffscreenUiWorld {
    MenuWorld() : OffscreenUiWorld("menu_bench", "data") {
        // A later start: the tutorial of the first one has been seen.
        PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
        Config::HOST = std::string("http://127.0.0.1:9") + Config::HOST_PATH;
        OpenWindow(true);
        EditorScene::Register();
        SplashScene::Register();
        PreLoadingScene::Register();
    }
    void LoadMenu() {
        SceneManager::LoadScene(Config::SCENE_SPLASH);
        for (int i = 0; i < 20; ++i) Frame();
        window->grabWindow();
    }
};

MenuWorld& world() {
    static MenuWorld* w = new MenuWorld;
    return *w;
}

// Goal: under 150 ms from the menu's editor button to the first drawn frame of the editor: the
// click, the frame at whose end the editor scene loads, the frame of its start, and the drawing.
void BM_MenuEditorButtonToTheFirstFrameOfTheEditor(benchmark::State& state) {
    MenuWorld& w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.LoadMenu();
        CommonUtils::ResetFastClick();
        UIComponent* panel = UIRoot::inst().layerContent(UILayer::MainPanel);
        UIButton* editor = panel ? panel->GetButton(Splash::kEditor) : nullptr;
        if (!editor) {
            state.SkipWithError("no menu panel");
            return;
        }
        state.ResumeTiming();
        editor->FireClick();
        w.Frame();
        w.Frame();
        w.window->grabWindow();
    }
}
BENCHMARK(BM_MenuEditorButtonToTheFirstFrameOfTheEditor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
