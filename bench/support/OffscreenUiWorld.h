#pragma once

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui_qt/UiStage.h"

// What the benchmarks of whole scenes share: the real UI offscreen with the software backend in a
// 450 x 800 window, a fresh data folder (and preference store) below the temporary folder, the
// runtime on a fake clock stepped 1/60 s a frame, and the log kept off stderr.
struct OffscreenUiWorld {
    // `name` names the program and its folder; the preferences live in `prefsFolder` of it.
    explicit OffscreenUiWorld(const char* name, const char* prefsFolder = "prefs")
        : folder(std::filesystem::temp_directory_path() / (std::string("quillmar_") + name)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static std::string programName = name;
        static char* argv[] = {programName.data(), nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        engine = std::make_unique<QQmlEngine>();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / prefsFolder);
        Application::SetFolders((folder / "data").string(), (folder / "cache").string());
        PlayerPrefs::Open((folder / prefsFolder).string());
        Debug::SetStderrEnabled(false);
    }

    // Starts the clock and opens the window; call after what must exist before the first frame.
    void OpenWindow(bool show) {
        clock = std::make_shared<FakeClock>(1.0);
        Runtime::Reset(clock);
        window = std::make_unique<QQuickWindow>();
        window->resize(450, 800);
        stage = std::make_unique<UiStage>(window.get(), engine.get());
        if (show) window->show();
    }

    void Frame() {
        clock->Advance(1.0 / 60);
        Runtime::Frame();
        stage->Update();
    }

    std::filesystem::path folder;
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QQmlEngine> engine;
    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<UiStage> stage;
};
