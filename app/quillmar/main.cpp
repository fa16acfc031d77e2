#include <QGuiApplication>
#include <QQuickWindow>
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
    options.ResolveFolders();
    QtCacheFolders::Use(options.cacheDir);
    // The scene is drawn with OpenGL under the UI, and one frame of the app is one frame of the
    // window: the scene graph renders on the main thread.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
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
