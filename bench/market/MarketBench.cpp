/*
 * Measures the skin market client against a real service process on the loopback interface. Both
 * benchmarks start from an emptied folder, point the application's folders and preferences at it,
 * and then start a service that fills its database and redirects the global Config::HOST to
 * itself. The first times a page request through to its last composed picture by wall clock. The
 * second builds the market scene once, stretches its list to 1 000 entries and reports a CPU time
 * it adds up by hand. In both, requests progress only while Runtime::Frame() is called, so each
 * wait is a loop of frames.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "MarketProcess.h"
#include "common/Config.h"
#include "library/DataService.h"
#include "market/InitAppInfoLogic.h"
#include "market/MarketAnswer.h"
#include "market/MarketPictureLoader.h"
#include "market/MarketRequests.h"
#include "market/NetWorkUtil.h"
#include "market/SkinListBean.h"
#include "market/windows/SkinStoreItemRenderer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/texture/PngCodec.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "shell/MarketScene.h"
#include "shell/SkinMarketControlLogic.h"

namespace {

namespace fs = std::filesystem;

// CPU time of the whole process, summed over its threads. Time spent sleeping or waiting does not
// count, nor does the work of the service, which is a process of its own.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Deletes what an earlier run left under the same name, so the database, data and preferences
// start empty.
fs::path freshFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / name;
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "prefs");
    return folder;
}

// The market service with a category of 25 uploaded skins besides the samples.
struct Service {
    // Port 0 lets the system choose a free port, which is then asked of the process. The member
    // process must stay declared before port, because members are initialised in declaration
    // order.
    explicit Service(const fs::path& folder)
        : process({"--listen", "127.0.0.1:0", "--db", "sqlite:" + (folder / "market.db").string(), "--seed"}),
          port(process.Port()) {
        httplib::Client http("127.0.0.1", port);
        const httplib::Headers headers{{Config::HASH, std::to_string(Config::DEFAULT_SIGN)},
                                       {Config::PACKAGE_NAME, Config::APP_PACKAGE_NAME}};
        // Gives a null value when no response came and a discarded one when the body is not JSON;
        // the parser is told not to throw.
        auto post = [&](const std::string& endpoint, httplib::MultipartFormDataItems items) {
            auto result = http.Post(std::string(Config::HOST_PATH) + endpoint, headers, items);
            return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
        };
        // The ident in this reply is sent along with each upload below.
        const std::string ident = post("getskininfonew", {{"ident", "-1", "", ""}}).value("ident", "");
        Texture2D skin(64, 64);
        // A gradient over the whole skin: the largest channel value is 63 * 4 = 252, which still
        // fits a byte.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                skin.SetPixel32(
                    x, y,
                    Color32{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90, 255});
        const auto png = PngCodec::Encode(skin).bytes;
        // Upload replies are not looked at here. Gender "3" is the category the page benchmark
        // asks for, and its check for 20 skins needs enough of these uploads to fill page one.
        for (int i = 0; i < 25; ++i)
            post("uploadfilenew",
                 {{"ident", ident, "", ""},
                  {"gender", "3", "", ""},
                  {"name", "Bench " + std::to_string(i), "", ""},
                  {"description", "Description", "", ""},
                  {"is_public", "1", "", ""},
                  {"sex", "1", "", ""},
                  {"image", std::string(png.begin(), png.end()), "skinName.png", "image/png"}});
        Config::HOST = "http://127.0.0.1:" + std::to_string(port) + Config::HOST_PATH;
    }
    MarketProcess process;
    int port;
};

// A page of 20 skins asked of the local service, every picture downloaded and composed into its
// list picture: the wall time from the request until the last picture is composed.
void BM_MarketPageWithPictures(benchmark::State& state) {
    const fs::path folder = freshFolder("quillmar_market_bench_page");
    Application::SetFolders((folder / "data").string(), (folder / "cache").string());
    PlayerPrefs::Open((folder / "prefs").string());
    Debug::SetStderrEnabled(false);
    Runtime::Reset();
    Service service(folder);
    for (auto _ : state) {
        int composed = 0;
        int expected = -1;
        auto loader = std::make_unique<MarketPictureLoader>();
        // The callbacks hold references to composed, expected and loader, locals of this
        // iteration; the frame loop below keeps them alive while answers arrive. An unreadable
        // page sets expected to 0, which ends that loop and marks the run as failed.
        MarketRequests::GetSkinList("3", 1, "all", "view").Send([&](const MarketAnswer& answer) {
            const auto page = answer.Record<SkinListBean>();
            expected = page ? static_cast<int>(page->list.size()) : 0;
            if (!page) return;
            for (const ListBean& skin : page->list)
                loader->LoadRemote(
                    skin.image_url, {}, [&composed, sex = skin.sex](std::shared_ptr<Texture2D> picture) {
                        // The sex is copied into the callback because the page it came from is
                        // gone once the answer handler returns.
                        if (picture && SkinStoreItemRenderer::ComposePicture(*picture, sex == "1"))
                            ++composed;
                    });
        });
        // Yields instead of sleeping, so that no fixed pause is added to the measured wall time.
        while (expected < 0 || composed < expected) {
            Runtime::Frame();
            std::this_thread::yield();
        }
        if (expected != 20) state.SkipWithError("the page did not hold 20 skins");
    }
    // Runs while the service is still alive, since service is destroyed only when the function
    // returns.
    Runtime::Reset();
}
// Much of the work is waiting for another process, so wall time rather than CPU time decides the
// result and the iteration count.
BENCHMARK(BM_MarketPageWithPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The market scene on a list of 1 000 skins in the real UI offscreen, scrolled four items a frame:
// the CPU time of one frame's own work (the runtime's frame with the picture requests and their
// answers, the item renderer, the UI step), without Qt's layout of the list; the worst frame is a
// counter.
struct LongList {
    LongList() {
        // Both variables must be set before the application object and the first window exist,
        // because Qt reads them when it picks its platform and scene graph backend.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        // QGuiApplication keeps references to argc and argv, so they have to live as long as it
        // does.
        static int argc = 1;
        static char name[] = "market_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        engine = std::make_unique<QQmlEngine>();
        folder = freshFolder("quillmar_market_bench_list");
        Application::SetFolders((folder / "data").string(), (folder / "cache").string());
        PlayerPrefs::Open((folder / "prefs").string());
        clock = std::make_shared<FakeClock>(1.0);
        Runtime::Reset(clock);
        // Kept by a static of its own: the world is never destroyed, the service's process must end
        // with the program.
        static std::unique_ptr<Service> kept;
        kept = std::make_unique<Service>(folder);
        service = kept.get();
        window = std::make_unique<QQuickWindow>();
        window->resize(450, 800);
        stage = std::make_unique<UiStage>(window.get(), engine.get());
        window->show();
        InitAppInfoLogic::Instance()->getAppInfo();
        while (Config::GenderList.empty()) Step();
        MarketScene::Register();
        SceneManager::LoadScene(Config::SCENE_SKIN_MARKET);
        for (int i = 0; i < 30; ++i) Step();
        // 1 000 skins: the 25 of "Everyday" again and again under ids of their own.
        SkinMarketControlLogic* control =
            GameObject::Find(Config::SKIN_MARKET_ACTIVITY)->GetComponent<SkinMarketControlLogic>();
        browser = &control->browser;
        browser->selectTab(2);
        // Gives up after 2000 steps. The list then stays empty, and the benchmark reports that
        // through its item count.
        for (int i = 0; i < 2000 && browser->RenderListBeans.empty(); ++i) Step();
        const std::vector<ListBean> source = browser->RenderListBeans;
        std::vector<ListBean> many;
        for (int i = 0; i < 1000 && !source.empty(); ++i) {
            // With 25 source skins, i = 27 copies source[2] and names it "long27", so ids stay
            // unique while pictures repeat.
            ListBean bean = source[static_cast<std::size_t>(i) % source.size()];
            bean.id = "long" + std::to_string(i);
            many.push_back(bean);
        }
        // The beans are replaced before the item count grows, so that no item index runs past the
        // data.
        browser->RenderListBeans = many;
        browser->skinList->SetNumItems(static_cast<int>(many.size()));
        for (int i = 0; i < 10; ++i) Step();
        // The item renderer runs inside Qt's layout of the list: its time is timed on its own.
        auto inner = browser->skinList->itemRenderer;
        // Wraps the original renderer and adds its CPU time to rendering, which the benchmark
        // resets before each scroll. The wrapper captures this, so the object must outlive the
        // list.
        browser->skinList->itemRenderer = [this, inner](int index, UIObject* item) {
            const double start = cpuSeconds();
            inner(index, item);
            rendering += cpuSeconds() - start;
        };
    }
    // One frame of the setup phase. The fake clock moves by exactly 1/60 s, while the real sleep
    // leaves the service time to answer.
    void Step() {
        clock->Advance(1.0 / 60);
        Runtime::Frame();
        stage->Update();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QQmlEngine> engine;
    fs::path folder;
    std::shared_ptr<FakeClock> clock;
    // Not owned; the static in the constructor owns the service.
    Service* service = nullptr;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<UiStage> stage;
    SkinMarketBrowser* browser = nullptr;
    double rendering = 0;
};

void BM_MarketLongListScroll(benchmark::State& state) {
    // Built on the first call and never deleted, so repeated calls of this function share one
    // scene and skip the costly setup.
    static LongList* list = new LongList;
    UIList* skins = list->browser->skinList;
    const int count = skins->numItems();
    // An error set before the loop keeps it from running at all, so the modulo below never sees a
    // short list.
    if (count < 1000) state.SkipWithError("the list has no 1 000 skins");
    int first = 0;
    double worst = 0;
    for (auto _ : state) {
        // With 1 000 items the position runs 4, 8, ... 976 and returns to 0 at the 245th
        // iteration, so 300 iterations wrap once and the target stays at least 20 items before the
        // end.
        first = (first + 4) % (count - 20);
        list->rendering = 0;
        skins->ScrollToView(first, true);
        // Qt lays the new items out; our item renderer fills them inside it.
        QCoreApplication::processEvents();
        // Timing starts after Qt's layout; the renderer's share of that layout comes back in
        // through rendering.
        const double start = cpuSeconds();
        list->clock->Advance(1.0 / 60);
        Runtime::Frame();
        list->stage->Update();
        const double frame = cpuSeconds() - start + list->rendering;
        worst = std::max(worst, frame);
        state.SetIterationTime(frame);
    }
    state.counters["worst_frame_ms"] = worst * 1000.0;
}
// Manual time makes the library use the value given to SetIterationTime. The fixed count makes
// each run scroll the same path, which keeps the worst frame comparable.
BENCHMARK(BM_MarketLongListScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
