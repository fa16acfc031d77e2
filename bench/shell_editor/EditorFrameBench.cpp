#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <memory>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "shell/EditorScene.h"
#include "common/Config.h"

namespace {
// The editor scene on the 3D editor, the real UI offscreen, the runtime on a fake clock.
struct EditorWorld {
    EditorWorld() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "editor_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        engine = std::make_unique<QQmlEngine>();
        const auto folder = std::filesystem::temp_directory_path() / "quillmar_editor_bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "prefs");
        Application::SetFolders((folder / "data").string(), (folder / "cache").string());
        PlayerPrefs::Open((folder / "prefs").string());
        Debug::SetStderrEnabled(false);
        clock = std::make_shared<FakeClock>(1.0);
        Runtime::Reset(clock);
        window = std::make_unique<QQuickWindow>();
        window->resize(450, 800);
        stage = std::make_unique<UiStage>(window.get(), engine.get());
        EditorScene::Register();
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        for (int i = 0; i < 30; ++i) Frame();
    }
    void Frame() {
        clock->Advance(1.0 / 60);
        Runtime::Frame();
        stage->Update();
    }
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QQmlEngine> engine;
    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<UiStage> stage;
};

EditorWorld& world() {
    static EditorWorld* w = new EditorWorld;
    return *w;
}

// One whole frame of the editor scene with the 3D editor on top and no touch: every behaviour's
// Update (the controller's top-window switching, the window's tool and size reading, the
// recogniser, the views) and the UI step.
void BM_EditorFrameThreeDOnTop(benchmark::State& state) {
    EditorWorld& w = world();
    for (auto _ : state) w.Frame();
}
BENCHMARK(BM_EditorFrameThreeDOnTop);

}  // namespace
