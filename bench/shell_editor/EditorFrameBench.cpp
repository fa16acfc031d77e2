#include <benchmark/benchmark.h>

#include <QQuickWindow>
#include <filesystem>
#include <memory>

#include "common/Config.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "shell/EditorScene.h"
#include "support/OffscreenUiWorld.h"

namespace {
// The editor scene on the 3D editor, the real UI offscreen, the runtime on a fake clock.
struct EditorWorld : OffscreenUiWorld {
    EditorWorld() : OffscreenUiWorld("editor_bench") {
        OpenWindow(false);
        EditorScene::Register();
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        for (int i = 0; i < 30; ++i) Frame();
    }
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
