#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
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
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/texture/PngCodec.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "shell/EditorScene.h"
#include "shell/MainControlLogic.h"

namespace {

constexpr int kSkins = 200;

// The editor scene with 200 saved skins (half 64, half 128 pixels, each its own noise) in a real
// database and data folder, the real UI offscreen, the runtime on a fake clock.
struct LibraryWorld {
    LibraryWorld() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "library_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        engine = std::make_unique<QQmlEngine>();
        const auto folder = std::filesystem::temp_directory_path() / "quillmar_library_bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "prefs");
        Application::SetFolders((folder / "data").string(), (folder / "cache").string());
        PlayerPrefs::Open((folder / "prefs").string());
        Debug::SetStderrEnabled(false);
        addSkins(folder / "data");
        clock = std::make_shared<FakeClock>(1.0);
        Runtime::Reset(clock);
        window = std::make_unique<QQuickWindow>();
        window->resize(450, 800);
        stage = std::make_unique<UiStage>(window.get(), engine.get());
        window->show();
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
    void Frame() {
        clock->Advance(1.0 / 60);
        Runtime::Frame();
        stage->Update();
    }
    // Takes My Skins away entirely, so the next opening makes it anew.
    void forgetMySkins() {
        if (auto window = control->getGComponentByName(Config::MY_SKINS)) {
            control->removeGComponent(Config::MY_SKINS);
            window->Dispose();
        }
        Frame();
    }
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QQmlEngine> engine;
    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<UiStage> stage;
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
