// What the running application draws and what a displayed frame costs, in a real window (run
// under Xvfb): the frames one tap on an idle editor causes, the frames and skin uploads while a
// finger is held still on the model, and the CPU per displayed frame while a drag turns the 3D
// model. Each case runs the application in a child process of this program (the same program with
// --child), so every case starts fresh and the OpenGL environment can differ between cases: Mesa's
// software rasteriser reads LP_NUM_THREADS once, before the first context.
//
// The figures are counters: "frames" are displayed frames (the window's swaps), "uploads" skin
// uploads of the scene renderer, "cpu_ms_per_frame" the process's CPU time (all its threads, the
// rasteriser's too) divided by the frames displayed meanwhile.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTimer>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/quillmar/QuillmarApp.h"
#include "common/Config.h"
#include "platform/render/SceneUnderlay.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#if __has_include("app/quillmar/SoftwareRasteriser.h")
#include "app/quillmar/SoftwareRasteriser.h"
#define QUILLMAR_BENCH_HAS_RASTERISER_CHOICE 1
#endif

namespace {

constexpr const char* kThreadsVariable = "LP_NUM_THREADS";
constexpr qint64 kQuietMs = 1500;
// The script looks every 8 ms: during a drag a pointer move each time, as a 125 Hz mouse reports.
constexpr int kPollMs = 8;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// ---- the child: one case on the running application ----

// Steps that each wait for a condition, polled on the running event loop of the app. A step's
// `ready` may also wait for a time since the step began.
class Script : public QObject {
public:
    struct Step {
        const char* name;
        std::function<bool(qint64 elapsedMs)> ready;
        std::function<void()> act;
    };
    explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kPollMs);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
        total_.start();
        step_.start();
    }
    std::string failed;

private:
    void Poll() {
        if (next_ >= steps_.size()) return timer_.stop();
        if (total_.elapsed() > 60000) {
            failed = steps_[next_].name;
            timer_.stop();
            QCoreApplication::quit();
            return;
        }
        if (!steps_[next_].ready(step_.elapsed())) return;
        steps_[next_].act();
        ++next_;
        step_.restart();
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer total_;
    QElapsedTimer step_;
};

// The window's displayed frames and the scene renderer's uploads as they happen.
struct Watch {
    explicit Watch(QQuickWindow* shown) : window(shown) {
        QObject::connect(window, &QQuickWindow::frameSwapped, [this] {
            ++frames;
            lastFrame.restart();
        });
        lastFrame.start();
        for (QObject* child : window->children()) {
            if (auto* found = dynamic_cast<SceneUnderlay*>(child)) underlay = found;
        }
    }
    std::uint64_t uploads() const { return underlay ? underlay->uploadCount() : 0; }
    // No frame displayed for kQuietMs, and the step waited that long itself (a step that causes no
    // frame at all is over only then).
    bool Idle(qint64 stepMs) const { return stepMs >= kQuietMs && lastFrame.elapsed() >= kQuietMs; }

    QQuickWindow* window;
    SceneUnderlay* underlay = nullptr;
    std::uint64_t frames = 0;
    QElapsedTimer lastFrame;
};

void Mouse(QQuickWindow* window, QEvent::Type type, QPointF at, bool held) {
    QMouseEvent event(type, at, window->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

bool EditorShown(bool threeD) {
    const UIRoot& root = UIRoot::inst();
    if (!threeD) return root.layerContent(UILayer::MainPanel) != nullptr;
    const UIComponent* top = root.topWindow();
    return top && top->name() == Config::THREE_D_ACTIVITY;
}

void Print(const std::map<std::string, double>& figures) {
    for (const auto& [name, value] : figures) std::printf("figure %s %.6f\n", name.c_str(), value);
    std::fflush(stdout);
}

constexpr qint64 kTapMs = 60;
constexpr qint64 kHeldMs = 1000;
constexpr qint64 kDragMs = 2000;

// The steps every case starts with: the editor shown and idle, a first tap (the first touch of a
// screen only turns the view) and idle again.
std::vector<Script::Step> Opening(Watch& watch, bool threeD, QPointF at) {
    QQuickWindow* window = watch.window;
    return {
        {"editor shown and idle",
         [&watch, window, threeD](qint64 ms) {
             return window->isExposed() && EditorShown(threeD) && watch.frames > 0 && watch.Idle(ms);
         },
         [window, at] { Mouse(window, QEvent::MouseButtonPress, at, true); }},
        {"first tap", [](qint64 ms) { return ms >= kTapMs; },
         [window, at] { Mouse(window, QEvent::MouseButtonRelease, at, false); }},
        {"idle after the first tap", [&watch](qint64 ms) { return watch.Idle(ms); }, [] {}},
    };
}

int RunChild(const std::string& scenario, char** argv) {
    const std::string mode =
        std::getenv("QUILLMAR_BENCH_THREADS") ? std::getenv("QUILLMAR_BENCH_THREADS") : "app";
    if (mode == "app") {
#ifdef QUILLMAR_BENCH_HAS_RASTERISER_CHOICE
        SoftwareRasteriser::ChooseThreads();
#endif
    } else if (mode == "unset") {
        qunsetenv(kThreadsVariable);
    } else {
        qputenv(kThreadsVariable, QByteArray::fromStdString(mode));
    }
    // As main() starts the application.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    int qtArgc = 1;
    QGuiApplication qt(qtArgc, argv);

    std::string pattern = (std::filesystem::temp_directory_path() / "quillmar_frame_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 3;
    const std::string folder = pattern;
    const bool threeD = scenario != "tap_flat";
    std::vector<std::string> args = {"--data-dir", folder + "/data", "--cache-dir", folder + "/cache"};
    if (threeD) args.insert(args.end(), {"--switch-mark", std::to_string(Config::OPEN_MODULE_EDIT)});
    const AppOptions options = AppOptions::Parse(args);

    std::map<std::string, double> figures;
    std::string failed;
    {
        QuillmarApp app(options);
        QQuickWindow* window = app.window();
        Watch watch(window);
        const QPointF middle(window->width() / 2.0, window->height() / 2.0);
        std::vector<Script::Step> steps = Opening(watch, threeD, middle);
        std::uint64_t frames = 0;
        std::uint64_t uploads = 0;
        double cpu = 0.0;
        QPointF at = middle;  // the pointer of the drag
        double direction = 1.0;
        const auto close = [window] { window->close(); };

        if (scenario == "tap_flat" || scenario == "tap_3d") {
            steps.push_back({"measured tap", [](qint64) { return true; },
                             [&, window, middle] {
                                 frames = watch.frames;
                                 uploads = watch.uploads();
                                 Mouse(window, QEvent::MouseButtonPress, middle, true);
                             }});
            steps.push_back({"tap released", [](qint64 ms) { return ms >= kTapMs; },
                             [window, middle] { Mouse(window, QEvent::MouseButtonRelease, middle, false); }});
            steps.push_back({"idle after the tap", [&watch](qint64 ms) { return watch.Idle(ms); },
                             [&, close] {
                                 figures["frames"] = static_cast<double>(watch.frames - frames);
                                 figures["uploads"] = static_cast<double>(watch.uploads() - uploads);
                                 close();
                             }});
        } else if (scenario == "held") {
            steps.push_back({"pressed on the model", [](qint64) { return true; },
                             [&, window, middle] {
                                 uploads = watch.uploads();
                                 Mouse(window, QEvent::MouseButtonPress, middle, true);
                             }});
            steps.push_back({"first texel painted", [&](qint64) { return watch.uploads() > uploads; },
                             [&] {
                                 frames = watch.frames;
                                 uploads = watch.uploads();
                             }});
            steps.push_back({"held still", [](qint64 ms) { return ms >= kHeldMs; },
                             [&, window, middle, close] {
                                 figures["frames"] = static_cast<double>(watch.frames - frames);
                                 figures["uploads"] = static_cast<double>(watch.uploads() - uploads);
                                 Mouse(window, QEvent::MouseButtonRelease, middle, false);
                                 close();
                             }});
        } else if (scenario == "drag") {
            // A quick drag back and forth across the model, a pointer move every 8 ms; measured
            // from 100 ms into it, when the model turns.
            const auto move = [&at, &direction, window, middle] {
                at.rx() += direction * 6.0;
                if (std::abs(at.x() - middle.x()) > 150.0) direction = -direction;
                Mouse(window, QEvent::MouseMove, at, true);
            };
            steps.push_back({"drag starts", [](qint64) { return true; },
                             [&, window] { Mouse(window, QEvent::MouseButtonPress, at, true); }});
            steps.push_back({"drag under way",
                             [move](qint64 ms) {
                                 move();
                                 return ms >= 100;
                             },
                             [&] {
                                 frames = watch.frames;
                                 uploads = watch.uploads();
                                 cpu = CpuSeconds();
                             }});
            steps.push_back({"dragging",
                             [move](qint64 ms) {
                                 if (ms >= kDragMs) return true;
                                 move();
                                 return false;
                             },
                             [&, window, close] {
                                 const double spent = CpuSeconds() - cpu;
                                 const double shown = static_cast<double>(watch.frames - frames);
                                 figures["frames"] = shown;
                                 figures["fps"] = shown / (kDragMs / 1000.0);
                                 figures["cpu_ms_per_frame"] = shown > 0 ? spent * 1000.0 / shown : 0.0;
                                 figures["uploads"] = static_cast<double>(watch.uploads() - uploads);
                                 Mouse(window, QEvent::MouseButtonRelease, at, false);
                                 close();
                             }});
        } else {
            std::fprintf(stderr, "unknown case %s\n", scenario.c_str());
            return 2;
        }
        Script script(std::move(steps));
        app.Run();
        failed = script.failed;
    }
    std::filesystem::remove_all(folder);
    if (!failed.empty()) {
        std::fprintf(stderr, "stuck at: %s\n", failed.c_str());
        return 1;
    }
    Print(figures);
    return 0;
}

// ---- the parent: each benchmark runs one child and reports its figures ----

std::string SelfPath() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

// Runs one case; its figures, empty on a failure.
std::map<std::string, double> RunCase(const std::string& scenario, const std::string& threads) {
    const std::string command =
        "QUILLMAR_BENCH_THREADS=" + threads + " '" + SelfPath() + "' --child=" + scenario + " 2>/dev/null";
    std::map<std::string, double> figures;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return figures;
    std::array<char, 256> line{};
    while (std::fgets(line.data(), line.size(), out)) {
        std::array<char, 64> name{};
        double value = 0.0;
        if (std::sscanf(line.data(), "figure %63s %lf", name.data(), &value) == 2)
            figures[name.data()] = value;
    }
    if (pclose(out) != 0) figures.clear();
    return figures;
}

// Runs the case `runs` times (a fresh child each) and reports the median of every figure, and the
// smallest CPU per frame: the machine's other load only ever adds to it.
void Report(benchmark::State& state, const std::string& scenario, const std::string& threads, int runs = 1) {
    std::map<std::string, std::vector<double>> seen;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            for (const auto& [name, value] : RunCase(scenario, threads)) seen[name].push_back(value);
        }
    }
    if (seen.empty()) state.SkipWithError("the case did not finish (needs an X display: run under xvfb-run)");
    for (auto& [name, values] : seen) {
        std::sort(values.begin(), values.end());
        state.counters[name] = values[values.size() / 2];
        if (name == "cpu_ms_per_frame") state.counters["cpu_ms_per_frame_min"] = values.front();
    }
}

// Displayed frames from the press of one tap on the idle flat editor until the window is idle.
void BM_TapOnIdleFlatEditor(benchmark::State& state) {
    Report(state, "tap_flat", "app");
}
BENCHMARK(BM_TapOnIdleFlatEditor)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same on the 3D editor, the tap on the model.
void BM_TapOnIdleThreeDEditor(benchmark::State& state) {
    Report(state, "tap_3d", "app");
}
BENCHMARK(BM_TapOnIdleThreeDEditor)->Iterations(1)->Unit(benchmark::kMillisecond);

// A finger held still on the model for one second after its first texel: displayed frames and
// skin uploads in that second (the colour under it stays the same).
void BM_FingerHeldStillOnModel(benchmark::State& state) {
    Report(state, "held", "app");
}
BENCHMARK(BM_FingerHeldStillOnModel)->Iterations(1)->Unit(benchmark::kMillisecond);

// A drag turning the 3D model in the 450 x 800 window for two seconds: CPU per displayed frame,
// the median of three runs.
// Argument -1: as the application starts (its own choice of LP_NUM_THREADS); -2: LP_NUM_THREADS
// unset (Mesa's default, a thread per core); n >= 0: LP_NUM_THREADS=n (0 draws on the main thread).
void BM_DragTurningTheModel(benchmark::State& state) {
    const long threads = state.range(0);
    const std::string mode = threads == -1 ? "app" : threads == -2 ? "unset" : std::to_string(threads);
    Report(state, "drag", mode, 3);
}
BENCHMARK(BM_DragTurningTheModel)
    ->Arg(-1)
    ->Arg(-2)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--child=", 0) == 0) return RunChild(arg.substr(8), argv);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
