#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

// The process's Qt application for the rendering tests: a real window on the X display (Xvfb
// in CI) with the OpenGL scene graph and the render loop on the main thread.
inline QGuiApplication& RenderTestApp() {
    static int argc = 1;
    static char name[] = "render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RENDER_LOOP", "basic");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

inline bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// A shown window of the given size, exposed and rendered once.
inline std::unique_ptr<QQuickWindow> MakeShownWindow(int width, int height) {
    RenderTestApp();
    auto window = std::make_unique<QQuickWindow>();
    window->setColor(Qt::black);
    window->setFlags(Qt::Window | Qt::FramelessWindowHint);
    window->resize(width, height);
    window->show();
    for (int i = 0; i < 200 && !window->isExposed(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return window;
}
