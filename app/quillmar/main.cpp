#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>
#include <string>
#include <vector>

#include "app/quillmar/AppOptions.h"
#include "app/quillmar/QuillmarApp.h"
#include "app/quillmar/QuitOnSignal.h"
#include "app/quillmar/SoftwareRasteriser.h"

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
    QuillmarApp quillmar(options);
    return quillmar.Run();
}
