#pragma once

#include <QGuiApplication>
#include <QQuickWindow>
#include <memory>

#include "support/QtRenderTestEnvironment.h"

// The process's Qt application for the model rendering tests: real windows on the X display with
// the OpenGL scene graph and the render loop on the main thread, so a grab renders synchronously.
inline QGuiApplication& ModelRenderApp() {
    return QtRenderTestEnvironment::App("views3d_render_tests");
}

inline bool HaveXDisplay() {
    return QtRenderTestEnvironment::HaveDisplay();
}

// A frameless window of the given size, shown and exposed.
inline std::unique_ptr<QQuickWindow> ShowModelWindow(int width, int height) {
    ModelRenderApp();
    return QtRenderTestEnvironment::ShowWindow(width, height);
}
