#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/LoggingAndroidSide.h"
#include "common/NativeCall.h"
#include "platform/input/InputFeed.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "shell/EditorScene.h"
#include "shell/EditorShortcuts.h"
#include "shell/PreLoadingScene.h"
#include "shell/Splash.h"
#include "shell/SplashScene.h"
#include "support/QtUiSceneTest.h"
#include "support/QtUiTestEnvironment.h"

// The start-up scenes as the app runs them: the real UI package on an offscreen Qt Quick window,
// the runtime on a fake clock, the three scenes of the build registered (pre-loading, menu,
// editor), own data folders and preference store, the logging device side, the toasts recorded,
// the editor shortcuts as the key handler, and the market address on a closed port of this machine
// so every app-information request fails at once.
class MenuSceneFixture : public QtUiSceneTest {
protected:
    static QGuiApplication& app() { return QtUiTestEnvironment::App("menu_tests"); }

    void SetUp() override {
        app();
        root = QtUiTestEnvironment::FreshTestFolder();
        std::filesystem::create_directories(root / "data");
        Application::SetFolders((root / "data").string(), (root / "cache").string());
        PlayerPrefs::Open((root / "data").string());
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(false);
        Config::ResetForTests();
        Config::PE_MC_SKIN_DIR = "";
        Config::PE_MC_SKIN_NEW_DIR = "";
        Config::HOST = std::string("http://127.0.0.1:9") + Config::HOST_PATH;
        clock = std::make_shared<FakeClock>(100.0);
        Runtime::Reset(clock);
        InputFeed::Reset();
        Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
        CommonUtils::ResetFastClick();
        UIConfig::SetButtonSound(false);
        UIRoot::inst().RemoveChildren();
        side = std::make_shared<LoggingAndroidSide>();
        AndroidBridge::SetSide(side);
        NativeCall::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        EditorShortcuts::Install();
        PreLoadingScene::Register();
        SplashScene::Register();
        EditorScene::Register({});
        QtUiTestEnvironment::OpenWindow(window, stage);
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        CloseUi();
        InputFeed::Reset();
        EditorShortcuts::Uninstall();
        NativeCall::SetToastSink(nullptr);
        AndroidBridge::SetSide(nullptr);
        CommonUtils::ResetFastClick();
        UIConfig::SetButtonSound(false);
        Config::ResetForTests();
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(true);
    }

    // Loads a scene as the app does and runs it until its start is over and its windows opened.
    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(4);
        Frame(0.3);
        Settle();
    }
    Splash* LoadMenu() {
        Load(Config::SCENE_SPLASH);
        return splash();
    }

    static std::string ActiveScene() { return SceneManager::GetActiveScene().name; }
    static Splash* splash() {
        GameObject* go = GameObject::Find(Config::SPLASH);
        return go ? go->GetComponent<Splash>() : nullptr;
    }
    static UIButton* PanelButton(const char* name) {
        UIComponent* panel = UIRoot::inst().layerContent(UILayer::MainPanel);
        return panel ? panel->GetButton(name) : nullptr;
    }
    static std::shared_ptr<UIComponent> MenuWindow(const char* name) {
        Splash* s = splash();
        return s ? s->getGComponentByName(name) : nullptr;
    }
    static UIButton* WindowButton(const char* window, const char* name) {
        auto w = MenuWindow(window);
        return w ? w->GetButton(name) : nullptr;
    }
    static std::string TopName() {
        UIComponent* top = UIRoot::inst().topWindow();
        return top ? top->name() : std::string();
    }
    static bool OnRoot(const std::shared_ptr<UIComponent>& window) {
        return window && UIRoot::inst().GetChildIndex(window.get()) >= 0;
    }
    // The device calls made so far, one line each.
    std::vector<std::string> SideCalls() const { return {side->calls().begin(), side->calls().end()}; }
    int SideCallCount(const std::string& call) const {
        int n = 0;
        for (const auto& c : side->calls()) n += c == call;
        return n;
    }

    // Clicks a button as the user would, with time after it so no later click is a fast one.
    void Click(UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->FireClick();
        Frame(0.35);
    }
    // One key press on the window's input, reported in the next frame.
    void PressKey(KeyCode code) {
        KeyEvent key;
        key.key = code;
        InputFeed::PushKey(key);
        Frame();
    }

    std::filesystem::path root;
    std::shared_ptr<LoggingAndroidSide> side;
    std::vector<std::string> toasts;
};
