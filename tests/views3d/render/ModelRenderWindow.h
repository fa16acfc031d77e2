#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>

// The process's Qt application for the model rendering tests: real windows on the X display with
// the OpenGL scene graph and the render loop on the main thread, so a grab renders synchronously.
inline QGuiApplication& ModelRenderApp() {
    static int argc = 1;
    static char name[] = "views3d_render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QSG_RENDER_LOOP", "basic");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

inline bool HaveXDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// A frameless window of the given size, shown and exposed.
inline std::unique_ptr<QQuickWindow> ShowModelWindow(int width, int height) {
    ModelRenderApp();
    auto window = std::make_unique<QQuickWindow>();
    window->setFlags(Qt::Window | Qt::FramelessWindowHint);
    window->resize(width, height);
    window->show();
    for (int i = 0; i < 200 && !window->isExposed(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return window;
}
