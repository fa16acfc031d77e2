#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "app/quillmar/AppOptions.h"
#include "app/quillmar/DataFolderLock.h"
#include "app/quillmar/FailureWindow.h"
#include "app/quillmar/QtCacheFolders.h"
#include "app/quillmar/QuillmarApp.h"
#include "app/quillmar/QuitOnSignal.h"
#include "app/quillmar/RunningInstance.h"
#include "app/quillmar/SoftwareRasteriser.h"
#include "platform/runtime/Debug.h"

namespace {

// Qt wants a private runtime folder and warns on every start when the session names none (a bare
// X server, a service). The same folder Qt would fall back to, made quietly.
void PrepareRuntimeFolder() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
    const std::string folder = (QDir::tempPath() + "/runtime-").toStdString() + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    struct stat info {};
    // Only a folder of our own, never a link someone else left there.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return;
    ::chmod(folder.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
        std::fputs(AppOptions::HelpText().c_str(), stdout);
        return 0;
    }
    for (const auto& warning : options.warnings) std::fprintf(stderr, "quillmar: %s\n", warning.c_str());
    if (!options.errors.empty()) {
        for (const auto& error : options.errors) std::fprintf(stderr, "quillmar: %s\n", error.c_str());
        std::fputs("Try 'quillmar --help'.\n", stderr);
        return 2;
    }
    Debug::SetVerbose(options.verbose);
    options.ResolveFolders();
    QtCacheFolders::Use(options.cacheDir);
    PrepareRuntimeFolder();
    // The scene is drawn with OpenGL under the UI, and one frame of the app is one frame of the
    // window: the scene graph renders on the main thread.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    // Without a GPU the frames are drawn by Mesa's llvmpipe: fewer drawing threads, cheaper frames.
    SoftwareRasteriser::ChooseThreads();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication::setApplicationName(QuillmarApp::kAppName);
    QGuiApplication::setOrganizationName(QuillmarApp::kAppName);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QuitOnSignal quitOnSignal;
    // One application per data folder: a second one would tear the files the first one writes.
    const DataFolderLock lock(options.dataDir);
    if (lock.state() == DataFolderLock::State::HeldByAnother) {
        std::fprintf(stderr, "quillmar: Quillmar is already running with the data folder %s\n",
                     options.dataDir.c_str());
        RunningInstance::AskToComeForward(options.dataDir);
        return 1;
    }
    if (lock.state() == DataFolderLock::State::Unusable) {
        std::fprintf(stderr, "quillmar: %s\n", lock.error().c_str());
        if (options.screenshot.empty()) FailureWindow::Show(lock.error());
        return 1;
    }
    QuillmarApp quillmar(options);
    return quillmar.Run();
}
