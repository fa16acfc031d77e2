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
#include "app/quillmar/QuillmarApp.h"
#include "app/quillmar/QuitOnSignal.h"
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
    const AppOptions options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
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
    PrepareRuntimeFolder();
    // The scene is drawn with OpenGL under the UI, and one frame of the app is one frame of the
    // window: the scene graph renders on the main thread.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication::setApplicationName(QuillmarApp::kAppName);
    QGuiApplication::setOrganizationName(QuillmarApp::kAppName);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QuitOnSignal quitOnSignal;
    QuillmarApp quillmar(options);
    return quillmar.Run();
}
