#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "common/Config.h"
#include "library/DataService.h"
#include "library/MySkinsLogic.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/texture/PngCodec.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UIRoot.h"
#include "shell/EditorScene.h"
#include "shell/MainControlLogic.h"
#include "support/OffscreenUiWorld.h"

namespace {

constexpr int kSkins = 200;

// The editor scene with 200 saved skins (half 64, half 128 pixels, each its own noise) in a real
// database and data folder, the real UI offscreen, the runtime on a fake clock.
struct LibraryWorld : OffscreenUiWorld {
    LibraryWorld() : OffscreenUiWorld("library_bench") {
        addSkins(folder / "data");
        OpenWindow(true);
        EditorScene::Register();
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        for (int i = 0; i < 10; ++i) Frame();
        control = GameObject::Find(Config::MAIN_ACTIVITY)->GetComponent<MainControlLogic>();
    }
    static void addSkins(const std::filesystem::path& data) {
        DataService db(DataService::DATABASE_NAME);
        db.CreateDB();
        std::mt19937 random(7);
        for (int i = 0; i < kSkins; ++i) {
            const int size = i % 2 == 0 ? 64 : 128;
            Texture2D skin(size, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const auto v = random();
                    skin.SetPixel32(x, y,
                                    {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), 255});
                }
            const std::string name = "Skin " + std::to_string(i);
            const std::string path = (data / (name + ".png")).string();
            (void)PngCodec::Save(skin, path);
            db.insertMySkin("-1", name, size == 64 ? "64x64" : "128x128", path, i % 3 == 0 ? "2" : "1");
        }
    }
    // Takes My Skins away entirely, so the next opening makes it anew.
    void forgetMySkins() {
        if (auto window = control->getGComponentByName(Config::MY_SKINS)) {
            control->removeGComponent(Config::MY_SKINS);
            window->Dispose();
        }
        Frame();
    }
    MainControlLogic* control = nullptr;
};

LibraryWorld& world() {
    static LibraryWorld* w = new LibraryWorld;
    return *w;
}

MySkinsLogic* logicOf(LibraryWorld& w) {
    return w.control->getGComponentByName(Config::MY_SKINS)->gameObject()->GetComponent<MySkinsLogic>();
}

// Opening My Skins with 200 saved skins until its first screen of cards is there with their
// pictures composed: the window made from the package, the list read from the database, the cards
// in view made, their PNGs read and their pictures composed. CPU time is what counts (goal: under
// 100 ms a time on a desktop of today).
void BM_OpenMySkinsWith200Skins(benchmark::State& state) {
    LibraryWorld& w = world();
    int loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.forgetMySkins();
        state.ResumeTiming();
        w.control->openWindowByName(Config::MY_SKINS);
        w.Frame();  // My Skins starts: the list is filled and the cards in view are made
        QCoreApplication::processEvents();
        MySkinsLogic* logic = logicOf(w);
        benchmark::DoNotOptimize(logic->mySkinListView->numChildrenInView());
        loaded = logic->picturesLoaded();
    }
    state.counters["skins"] = kSkins;
    state.counters["files_read"] = loaded;
}
BENCHMARK(BM_OpenMySkinsWith200Skins)->Unit(benchmark::kMillisecond);

// The same, and the window drawn once (software rendering of the whole 450 x 800 window).
void BM_OpenAndDrawMySkinsWith200Skins(benchmark::State& state) {
    LibraryWorld& w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.forgetMySkins();
        state.ResumeTiming();
        w.control->openWindowByName(Config::MY_SKINS);
        w.Frame();
        benchmark::DoNotOptimize(w.window->grabWindow());
    }
}
BENCHMARK(BM_OpenAndDrawMySkinsWith200Skins)->Unit(benchmark::kMillisecond);

// Scrolling to the next screen of cards: only the cards that come into view read their files.
void BM_ScrollMySkinsOneScreen(benchmark::State& state) {
    LibraryWorld& w = world();
    w.forgetMySkins();
    w.control->openWindowByName(Config::MY_SKINS);
    w.Frame();
    MySkinsLogic* logic = logicOf(w);
    int index = 0;
    const int before = logic->picturesLoaded();
    for (auto _ : state) {
        index = (index + 8) % kSkins;
        logic->mySkinListView->ScrollToView(index, true);
        QCoreApplication::processEvents();
    }
    state.counters["files_per_scroll"] =
        benchmark::Counter(logic->picturesLoaded() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollMySkinsOneScreen)->Unit(benchmark::kMillisecond);

}  // namespace
