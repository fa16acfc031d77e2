#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <memory>

#include <gtest/gtest.h>

#include "support/QtRenderTestEnvironment.h"

// The process's Qt application for the rendering tests: a real window on the X display (Xvfb
// in CI) with the OpenGL scene graph and the render loop on the main thread.
inline QGuiApplication& RenderTestApp() {
    return QtRenderTestEnvironment::App("render_tests");
}

inline bool HaveDisplay() {
    return QtRenderTestEnvironment::HaveDisplay();
}

// A shown window of the given size on black, exposed and rendered once.
inline std::unique_ptr<QQuickWindow> MakeShownWindow(int width, int height) {
    RenderTestApp();
    return QtRenderTestEnvironment::ShowWindow(width, height, Qt::black);
}
