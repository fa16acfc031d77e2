#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui_qt/UiStage.h"

// What the tests that load the real Qt Quick UI share: one application and one QML engine per test
// program, offscreen with the software backend unless the environment says otherwise, a 450 x 800
// window (the 720 x 1280 design at 0.625) with the UI stage on it, and a fresh folder per test.
namespace QtUiTestEnvironment {

// The program's application, made on first use; the name is the first caller's.
inline QGuiApplication& App(const char* programName) {
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    return *application;
}

inline QQmlEngine& Engine() {
    static QQmlEngine* engine = new QQmlEngine;
    return *engine;
}

// A new, empty folder below the test temporary folder, named after the running test.
inline std::filesystem::path FreshTestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const std::filesystem::path root = std::filesystem::path(QUILLMAR_TEST_TMP) / name;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

// Shows a 450 x 800 window with a UI stage on the shared engine.
inline void OpenWindow(std::unique_ptr<QQuickWindow>& window, std::unique_ptr<UiStage>& stage) {
    window = std::make_unique<QQuickWindow>();
    window->resize(450, 800);
    stage = std::make_unique<UiStage>(window.get(), &Engine());
    window->show();
}

}  // namespace QtUiTestEnvironment
