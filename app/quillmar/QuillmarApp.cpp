#include "app/quillmar/QuillmarApp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QQuickGraphicsConfiguration>
#include <QScreen>
#include <QSessionManager>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "app/quillmar/ClipRecorder.h"
#include "app/quillmar/FailureWindow.h"
#include "app/quillmar/QtCacheFolders.h"
#include "app/quillmar/RunningInstance.h"
#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/DataFolderUpkeep.h"
#include "common/SettingsPrefs.h"
#include "desktop/DesktopAndroidSide.h"
#include "desktop/GalleryPicker.h"
#include "desktop/PhotoDropTarget.h"
#include "desktop/StageToastSink.h"
#include "engine/SkinToolsForScenes.h"
#include "library/DataService.h"
#include "platform/input/InputFeed.h"
#include "platform/permission/Permission.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/RuntimeActivity.h"
#include "platform/render/SceneChangeWatch.h"
#include "platform/render/SceneDrawListBuilder.h"
#include "platform/render/SceneUnderlay.h"
#include "platform/render/WindowInput.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RealClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/ClickSound.h"
#include "platform/ui_qt/UiStage.h"
#include "platform/web/WebClient.h"
#include "shell/EditorScene.h"
#include "shell/EditorShortcuts.h"
#include "shell/EditorSound.h"
#include "shell/ExceptionHandler.h"
#include "shell/MarketScene.h"
#include "shell/PreLoadingScene.h"
#include "shell/SceneExit.h"
#include "shell/SplashScene.h"

namespace {

// The window background around the UI (deep slate); the scene paints its own background.
const QColor kWindowColour(0x1B, 0x1F, 0x2A);

void OpenWebAddress(const std::string& address) {
    if (!QuillmarApp::IsWebAddress(address)) {
        Debug::LogWarning("Not opened, not a web address: " + address);
        return;
    }
    // The browser gets the user's own cache folders, not the ones the app points Qt at.
    QtCacheFolders::WithUserEnvironment(
        [&address] { QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode)); });
}

void QueueQuit() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace

bool QuillmarApp::IsWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

QuillmarApp::QuillmarApp(const AppOptions& options) : options_(options) {
    Application::SetFolders(
        options.dataDir.empty() ? AppOptions::DefaultDataDir() : options.dataDir,
        options.cacheDir.empty() ? Application::DefaultCachePath(kAppName) : options.cacheDir);
    // The editing file left beside the data folder by earlier versions moves in; a killed save's
    // temporary files go.
    DataFolderUpkeep::Run();
    PlayerPrefs::Open();
    // The menu scene loads the stored settings into Config at each start; a start straight into
    // another scene (--scene) gets them here.
    SettingsPrefs::Load();
    options.settings.Apply();
    Permission::SetDeniedFromText(options.deniedPermissions);
    Runtime::Reset(std::make_shared<RealClock>());
    // The new window starts with no finger down and nothing queued: a touch an earlier window of
    // this process left unfinished must not turn the first press into a cancel.
    InputFeed::Reset();
    // Errors reach their log files (and the work is saved) in every scene, so the handler is kept
    // across scene loads; made after the reset, which would destroy it.
    GameObject* handler = GameObject::Create("ExceptionHandler");
    Object::DontDestroyOnLoad(handler);
    ExceptionHandler* errorLog = handler->AddComponent<ExceptionHandler>();
    // It saves the work in hand and ends the app; the app then says why and exits with 1.
    errorLog->quit = [this, errorLog] {
        Fail(errorLog->quitReason());
        Application::Quit();
    };
    if (!options.settings.caFile.empty()) WebClient::SetExtraCaFile(options.settings.caFile);
    // The scene preview's file shows the skin flattened by the painting engine.
    CommonUtils::SetSceneComposer(&SkinToolsForScenes::ComposeForScenes);

    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(kAppName);
    window_->setColor(kWindowColour);
    // The UI is drawn in its own order over the scene; without depth tests each of its pixels
    // costs less and the scene's depth needs no clearing for it.
    QQuickGraphicsConfiguration graphics = window_->graphicsConfiguration();
    graphics.setDepthBufferFor2D(false);
    window_->setGraphicsConfiguration(graphics);
    window_->setMinimumSize(QSize(kMinWidth, kMinHeight));
    RestoreWindowSize();

    if (UIPackage::AddPackage(std::string("FGUI/") + Config::UI_PACKAGE).empty()) {
        Debug::LogError("The UI package FGUI/Quillmar is missing from the build");
    }
    stage_ = std::make_unique<UiStage>(window_.get(), &engine_);
    toasts_ = std::make_unique<StageToastSink>(stage_.get());

    underlay_ = new SceneUnderlay(window_.get(), [](DrawList& list, TextureUploadCache& textures) {
        SceneDrawListBuilder::Build(list, textures);
    });
    loop_ = new FrameLoop(window_.get());
    loop_->SetFrameWork([this] { RunFrame(); });
    loop_->SetBusyCheck([this] { return Busy(); });
    // The scene is drawn again only when it changed; the UI asks Qt Quick for its own redraws.
    loop_->SetChangeCheck([watch = std::make_shared<SceneChangeWatch>()] { return watch->Changed(); });
    input_ = new WindowInput(window_.get());
    input_->SetUiHitTest([this](QPointF at) { return stage_->IsInteractiveAt(at); });
    input_->SetActivityCallback([this] { loop_->Wake(); });
    Runtime::SetInputHook([this] { input_->FeedFrame(Time::timeAsDouble()); });

    picker_ = std::make_unique<GalleryPicker>(&engine_, window_.get());
    side_ = std::make_shared<DesktopAndroidSide>(picker_.get());
    side_->SetAfterDelivery([this] { loop_->Wake(); });
    side_->SetAfterPreview([this] {
        EditorScene::ReturnFromScenePreview();
        loop_->Wake();
    });
    AndroidBridge::SetSide(side_);
    // A PNG file dropped on the window is imported as a picked one.
    drops_ = std::make_unique<PhotoDropTarget>(window_.get());
    drops_->SetAfterDrop([this] { loop_->Wake(); });
    instance_ =
        std::make_unique<RunningInstance>(Application::persistentDataPath(), [this] { BringForward(); });

    Application::SetQuitHandler(QueueQuit);
    Application::SetOpenUrlHandler(OpenWebAddress);
#ifndef QT_NO_SESSIONMANAGER
    // The desktop's log-out asks first: the work and the preferences go to disk now, whether or
    // not the session then ends the app with a signal.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, [](QSessionManager&) {
        SceneExit::SaveCurrentWork();
        PlayerPrefs::Save();
    });
#endif
    QObject::connect(window_.get(), &QWindow::widthChanged, [this] { RememberWindowSize(); });
    QObject::connect(window_.get(), &QWindow::heightChanged, [this] { RememberWindowSize(); });
    EditorSound::SetPlayer([] { ClickSound::instance().click(); });
    EditorScene::Register(TemplateFolders());
    MarketScene::Register();
    SplashScene::Register();
    PreLoadingScene::Register();
    EditorShortcuts::Install();
}

QuillmarApp::~QuillmarApp() {
    recorder_.reset();
    instance_.reset();
    EditorShortcuts::Uninstall();
    Runtime::SetInputHook(nullptr);
    EditorSound::SetPlayer(nullptr);
    AndroidBridge::SetSide(nullptr);
    if (side_) side_->SetAfterPreview(nullptr);
    Application::SetQuitHandler(nullptr);
    Application::SetOpenUrlHandler(nullptr);
    side_.reset();
    drops_.reset();
    picker_.reset();
    toasts_.reset();
    // The windows leave the root before their items go with the stage and the window.
    UIRoot::inst().RemoveChildren();
    stage_.reset();
    window_.reset();
}

std::vector<std::string> QuillmarApp::TemplateFolders() {
    // Beside the executable (copied there by the build), then the source tree's own folder.
    return {(QCoreApplication::applicationDirPath() + "/templates").toStdString(),
            QUILLMAR_TEMPLATE_SOURCE_DIR};
}

void QuillmarApp::RestoreWindowSize() {
    int width = PlayerPrefs::GetInt(kWidthKey, kDefaultWidth);
    int height = PlayerPrefs::GetInt(kHeightKey, kDefaultHeight);
    QSize limit(4096, 4096);
    if (QScreen* screen = QGuiApplication::primaryScreen()) limit = screen->availableSize();
    // A remembered size that no longer fits (another screen, a broken store) falls back safely.
    width = std::clamp(width, kMinWidth, std::max(kMinWidth, limit.width()));
    height = std::clamp(height, kMinHeight, std::max(kMinHeight, limit.height()));
    window_->resize(width, height);
}

void QuillmarApp::RememberWindowSize() {
    if (!window_) return;
    PlayerPrefs::SetInt(kWidthKey, window_->width());
    PlayerPrefs::SetInt(kHeightKey, window_->height());
}

void QuillmarApp::Fail(const std::string& message) {
    if (!failure_.empty()) return;
    failure_ = message.empty() ? std::string("an error ended the application") : message;
    std::fprintf(stderr, "quillmar: %s\n", failure_.c_str());
}

bool QuillmarApp::OpenDatabase() {
    try {
        DataService database(DataService::DATABASE_NAME);
        database.CreateDB();
        return true;
    } catch (const std::exception& e) {
        const std::string message = "the local database " + Application::persistentDataPath() + "/" +
                                    DataService::DATABASE_NAME + " could not be opened: " + e.what();
        // Its log file as any error; the start stops also when no log file can be written.
        Debug::LogError(message);
        Fail(message);
        return false;
    }
}

void QuillmarApp::BringForward() {
    if (!window_) return;
    Debug::Log("Started again on this data folder: the window comes forward");
    window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->requestActivate();
}

bool QuillmarApp::StartScene() {
    if (options_.switchMark) Config::SCENES_SWITCH_MARK = *options_.switchMark;
    const std::string scene = options_.scene.empty() ? PreLoadingScene::kName : options_.scene;
    if (!SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "quillmar: unknown scene '%s'\n", scene.c_str());
        return false;
    }
    SceneManager::LoadScene(scene);
    return true;
}

void QuillmarApp::RunFrame() {
    const qreal ratio = window_->effectiveDevicePixelRatio();
    Screen::SetSize(static_cast<int>(window_->width() * ratio), static_cast<int>(window_->height() * ratio));
    Runtime::Frame();  // input first, through the input hook
    stage_->Update();
    PlayerPrefs::Update(Time::realtimeSinceStartupAsDouble());
}

bool QuillmarApp::Busy() const {
    return input_->busy() || RuntimeActivity::Pending() || UIRoot::inst().busy();
}

void QuillmarApp::TakeScreenshot() {
    const QImage image = window_->grabWindow();
    if (image.isNull() || !image.save(QString::fromStdString(options_.screenshot), "PNG")) {
        std::fprintf(stderr, "quillmar: could not write the screenshot %s\n", options_.screenshot.c_str());
        exitCode_ = 1;
    }
    QueueQuit();
}

void QuillmarApp::RunFramesUntilSceneStarted() {
    // The load happens after the frame it was asked in; the frame after it starts the scene's
    // behaviours (their Start sets the skin, the colours and the grid).
    constexpr int kMaxLoadFrames = 8;
    for (int i = 0; i < kMaxLoadFrames && SceneManager::GetPendingScene().IsValid(); ++i) RunFrame();
    RunFrame();
}

bool QuillmarApp::StartRecording() {
    recorder_ = std::make_unique<ClipRecorder>(window_.get(),
                                               options_.recordDir.empty() ? "frames" : options_.recordDir);
    std::string error;
    if (!recorder_->Load(options_.record, &error)) {
        std::fprintf(stderr, "quillmar: %s\n", error.c_str());
        return false;
    }
    recorder_->Start();
    return true;
}

int QuillmarApp::Run() {
    int code = 0;
    if (OpenDatabase()) {
        if (!StartScene()) return 2;
        // Shown once the scene's first frame is ready, so the first displayed frame is the whole
        // screen.
        RunFramesUntilSceneStarted();
        window_->show();
        if (!options_.record.empty() && !StartRecording()) return 2;
        if (!options_.screenshot.empty()) {
            loop_->WhenDisplayed(static_cast<std::uint64_t>(options_.frames), [this] { TakeScreenshot(); });
        }
        loop_->Wake();
        code = QGuiApplication::exec();
        loop_->Stop();
        RememberWindowSize();
        SceneExit::SaveCurrentWork();
    }
    Runtime::Shutdown();
    if (!PlayerPrefs::Save()) Debug::LogError("The preferences could not be saved at exit");
    if (!failure_.empty()) {
        window_->hide();
        // A scripted run (a screenshot) has nobody to read a window.
        if (options_.screenshot.empty()) FailureWindow::Show(failure_);
        return 1;
    }
    return exitCode_ != 0 ? exitCode_ : code;
}
