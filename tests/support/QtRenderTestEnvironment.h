#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <string>

// What the rendering tests share: one application per test program on the X display (Xvfb under
// ./test) with the OpenGL scene graph and the render loop on the main thread, so a grab renders
// synchronously, and real frameless windows shown and exposed.
namespace QtRenderTestEnvironment {

// The program's application, made on first use; the name is the first caller's.
inline QGuiApplication& App(const char* programName) {
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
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

// Runs the events until a shown window is exposed (10 s at most). The bound is in time, not in
// rounds: processEvents returns at once while nothing is queued, and on a busy display the window
// is exposed late. A grab of a window not yet exposed renders through a scene graph of its own,
// made anew (and its textures uploaded anew) for every grab.
inline bool WaitExposed(QWindow* window) {
    QElapsedTimer waited;
    waited.start();
    while (!window->isExposed() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return window->isExposed();
}

// A frameless window of the given size, shown and exposed; a valid colour becomes its background.
inline std::unique_ptr<QQuickWindow> ShowWindow(int width, int height, QColor background = QColor()) {
    auto window = std::make_unique<QQuickWindow>();
    if (background.isValid()) window->setColor(background);
    window->setFlags(Qt::Window | Qt::FramelessWindowHint);
    window->resize(width, height);
    window->show();
    WaitExposed(window.get());
    return window;
}

}  // namespace QtRenderTestEnvironment
