#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QQmlEngine>
#include <QQuickWindow>

#include "app/quillmar/AppOptions.h"

class ClipRecorder;
class DesktopAndroidSide;
class FrameLoop;
class RunningInstance;
class GalleryPicker;
class PhotoDropTarget;
class SceneUnderlay;
class StageToastSink;
class UiStage;
class WindowInput;

// The running application: the window with the scene renderer under the UI stage, the frame loop,
// the input, the device side and the preference store, from start-up to a clean exit.
class QuillmarApp {
public:
    static constexpr const char* kAppName = "Quillmar";
    static constexpr int kDefaultWidth = 450;
    static constexpr int kDefaultHeight = 800;
    static constexpr int kMinWidth = 270;
    static constexpr int kMinHeight = 480;
    // Preference keys of the remembered window size.
    static constexpr const char* kWidthKey = "quillmar.window.width";
    static constexpr const char* kHeightKey = "quillmar.window.height";

    explicit QuillmarApp(const AppOptions& options);
    ~QuillmarApp();

    // Runs until the window closes or the app quits; the exit code. A run that an error ended (the
    // database cannot be opened, say) says so on stderr when it is known and in a message window at
    // the end, and gives 1.
    int Run();
    // Why the run failed; empty while it has not.
    const std::string& failure() const { return failure_; }

    QQuickWindow* window() const { return window_.get(); }
    UiStage* stage() const { return stage_.get(); }
    // The loop that runs the frames; it idles while nothing changes, so a change made from outside
    // the input (a test's) wakes it.
    FrameLoop* frameLoop() const { return loop_; }

    // Application::OpenURL opens only these in the desktop's browser: an address from outside (a
    // setting, a market answer) must not start other programs through file: or custom schemes.
    static bool IsWebAddress(const std::string& address);
    // Where the template skin PNGs are looked up, in order.
    static std::vector<std::string> TemplateFolders();

private:
    bool StartScene();
    // Opens the local database once before any scene does, so that a database that cannot be
    // opened stops the start with a clear message instead of a scene without one.
    bool OpenDatabase();
    void Fail(const std::string& message);
    void BringForward();
    void RunFramesUntilSceneStarted();
    void RunFrame();
    bool Busy() const;
    void RestoreWindowSize();
    void RememberWindowSize();
    void TakeScreenshot();
    bool StartRecording();

    const AppOptions& options_;
    int exitCode_ = 0;
    std::string failure_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<UiStage> stage_;
    std::unique_ptr<StageToastSink> toasts_;
    std::unique_ptr<GalleryPicker> picker_;
    std::unique_ptr<PhotoDropTarget> drops_;
    std::shared_ptr<DesktopAndroidSide> side_;
    std::unique_ptr<RunningInstance> instance_;
    SceneUnderlay* underlay_ = nullptr;  // children of the window
    FrameLoop* loop_ = nullptr;
    WindowInput* input_ = nullptr;
    std::unique_ptr<ClipRecorder> recorder_;
};
