// The cost of one frame of the application window: the frame work on the main thread (runtime,
// UI stage, preferences, draw list) for the idle start-up scene, a whole displayed frame, and the
// draw list of a scene as large as the editor's, and what an idle window costs while its own frame
// loop has stopped. Run under Xvfb (a real window).
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/RuntimeActivity.h"
#include "platform/render/SceneDrawListBuilder.h"
#include "platform/render/SceneUnderlay.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshPrimitives.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"

namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "render_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QSG_RENDER_LOOP", "basic");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

std::shared_ptr<Material> SkinMaterial() {
    auto texture = std::make_shared<Texture2D>(64, 64);
    for (int i = 0; i < 64 * 64; ++i) texture->SetPixel32(i % 64, i / 64, Color32{200, 120, 60, 255});
    texture->Apply();
    auto material = std::make_shared<Material>(ShaderKind::Skin, "bench");
    material->SetMainTexture(texture);
    material->SetFloat("_Width1", 0.04f);
    return material;
}

void AddCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->transform()->SetPosition(Vector3(0, 0, -5));
    camera->AddComponent<Camera>();
}

// An idle start-up scene: the tests' sample window (a start screen) over a textured box, nothing
// moving.
struct IdleWindow {
    IdleWindow() {
        App();
        const std::string dir = (std::filesystem::temp_directory_path() / "quillmar_render_bench").string();
        Application::SetFolders(dir, dir + "/cache");
        PlayerPrefs::Open();
        Runtime::Reset(clock);
        Screen::SetSize(450, 800);
        AddCamera();
        GameObject* box = GameObject::Create("Box");
        box->AddComponent<MeshFilter>(MeshPrimitives::Box(Vector3(1.6f)));
        box->AddComponent<MeshRenderer>(SkinMaterial());
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(450, 800);
        stage = std::make_unique<UiStage>(window.get(), engine.get());
        UIPackage::AddPackage("FGUI/Quillmar");
        welcome = UIPackage::CreateObject("Quillmar", "h_Welcome");
        if (welcome) {
            welcome->MakeFullScreen();
            UIRoot::inst().AddChild(welcome);
        }
        underlay = new SceneUnderlay(window.get(), [](DrawList& list, TextureUploadCache& textures) {
            SceneDrawListBuilder::Build(list, textures);
        });
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, [this] { ++swapped; });
        window->show();
        for (int i = 0; i < 100 && !window->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Half a second of frames: the window's opening and the first uploads are over.
        for (int i = 0; i < 30; ++i) {
            clock->Advance(1.0 / 60.0);
            DisplayFrame();
        }
    }
    ~IdleWindow() {
        UIRoot::inst().RemoveChildren();
        welcome.reset();
        stage.reset();
        window.reset();
        engine.reset();
        Runtime::Reset();
    }

    void FrameWork() {
        Runtime::Frame();
        stage->Update();
        PlayerPrefs::Update(Runtime::clock().now());
    }
    void DisplayFrame() {
        FrameWork();
        const int before = swapped;
        window->update();
        for (int i = 0; i < 1000 && swapped == before; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<UiStage> stage;
    std::shared_ptr<UIComponent> welcome;
    SceneUnderlay* underlay = nullptr;
    int swapped = 0;
};

// Main-thread frame work of the idle window: runtime frame, UI stage, preferences and the draw
// list the renderer would draw (what the window does besides the GPU's own drawing).
void BM_IdleWindowFrameWork(benchmark::State& state) {
    IdleWindow idle;
    DrawList list;
    TextureUploadCache textures;
    for (auto _ : state) {
        idle.FrameWork();
        list.Clear();
        SceneDrawListBuilder::Build(list, textures);
        textures.EndFrame(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["uploads"] = static_cast<double>(textures.uploadCount());
}
BENCHMARK(BM_IdleWindowFrameWork)->Unit(benchmark::kMicrosecond);

// A whole displayed frame of the idle window: frame work, scene-graph sync, the scene underlay,
// the UI, the swap. The CPU column counts this thread only; Mesa's software rasteriser adds its
// own threads on a machine without a GPU.
// Argument 0 hides the camera, so only the UI is drawn: the difference is the scene's share.
void BM_IdleWindowDisplayedFrame(benchmark::State& state) {
    IdleWindow idle;
    if (state.range(0) == 0) Camera::main()->gameObject()->SetActive(false);
    for (auto _ : state) idle.DisplayFrame();
    state.counters["uploads"] = static_cast<double>(idle.underlay->uploadCount());
}
BENCHMARK(BM_IdleWindowDisplayedFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The idle window as the app runs it: its own frame loop, woken once, left alone until it stops
// ticking. Each iteration is 100 ms of the event loop; the CPU column is what those 100 ms cost
// (mostly the event loop's own start and stop), "frames" counts the runtime frames and "redraws"
// the window's redraws that happened meanwhile (none, when the window idles).
void BM_IdleWindowEventLoop(benchmark::State& state) {
    IdleWindow idle;
    FrameLoop* loop = new FrameLoop(idle.window.get());
    loop->SetFrameWork([&idle] { idle.FrameWork(); });
    loop->SetBusyCheck([] { return RuntimeActivity::Pending() || UIRoot::inst().busy(); });
    QEventLoop events;
    const auto runEvents = [&events] {
        QTimer::singleShot(100, &events, &QEventLoop::quit);
        events.exec();
    };
    loop->Wake();
    for (int i = 0; i < 500 && !loop->idle(); ++i) runEvents();
    const std::uint64_t settled = loop->frameCount();
    const int swappedBefore = idle.swapped;
    for (auto _ : state) runEvents();
    state.counters["frames"] = static_cast<double>(loop->frameCount() - settled);
    state.counters["redraws"] = static_cast<double>(idle.swapped - swappedBefore);
    state.counters["idle"] = loop->idle() ? 1.0 : 0.0;
}
BENCHMARK(BM_IdleWindowEventLoop)->Unit(benchmark::kMicrosecond);

// The draw list of an editor-sized scene: twelve textured boxes and a flat layout of cells.
void BM_DrawListOfEditorScene(benchmark::State& state) {
    App();
    Runtime::Reset(std::make_shared<FakeClock>());
    Screen::SetSize(720, 1280);
    AddCamera();
    auto skin = SkinMaterial();
    for (int i = 0; i < 12; ++i) {
        GameObject* part = GameObject::Create("Part");
        part->transform()->SetPosition(Vector3(static_cast<float>(i % 4), static_cast<float>(i / 4), 0));
        part->AddComponent<MeshFilter>(MeshPrimitives::Box());
        part->AddComponent<MeshRenderer>(skin);
    }
    auto cellMaterial = std::make_shared<Material>(ShaderKind::VertexColor, "cell");
    const int cells = static_cast<int>(state.range(0));
    for (int i = 0; i < cells; ++i) {
        GameObject* cell = GameObject::Create("Cell");
        cell->transform()->SetPosition(
            Vector3(static_cast<float>(i % 32) * 0.1f, static_cast<float>(i / 32) * 0.1f, 1));
        auto quad = MeshPrimitives::Quad(Vector2(0.1f));
        quad->SetAllColors(Color{0.5f, 0.2f, 0.9f, 1.0f});
        cell->AddComponent<MeshFilter>(quad);
        auto* renderer = cell->AddComponent<MeshRenderer>(cellMaterial);
        renderer->SetFloat("_Width1", 0.04f);
    }
    DrawList list;
    TextureUploadCache textures;
    for (auto _ : state) {
        list.Clear();
        SceneDrawListBuilder::Build(list, textures);
        textures.EndFrame(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
    Runtime::Reset();
}
BENCHMARK(BM_DrawListOfEditorScene)->Arg(0)->Arg(384)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
