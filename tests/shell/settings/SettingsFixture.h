/*
 * Gives the settings window tests a small world of their own: a real UI package and root on a Qt
 * Quick window, a clock moved by hand, and a scene controller reduced to a window registry and
 * counters. SetUp builds that world for each test and TearDown clears the shared state again. A
 * test makes a controller with MakeController, opens a window with OpenWindow, and then calls
 * Frame or Run, since the window's behaviour does not start before a frame has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "shell/LoadingLogic.h"
#include "common/Config.h"
#include "support/QtUiTestEnvironment.h"
#include "views3d/EditorViewHost.h"
#include "screens/ThreeDScreenHost.h"

// A scene controller reduced to what the small windows use: a real window registry over the
// real UI root, and counts of the grid refreshes it was asked for.
class TestSceneHost : public MonoBehaviour,
                      public ThreeDScreenHost,
                      public EditorViewHost,
                      public SceneWindowRegistry {
public:
    // Shares ownership of each window, which is why a window taken off the root lives on and can
    // be shown again.
    std::map<std::string, std::shared_ptr<UIComponent>> registry;
    int moduleMeshRefreshes = 0;
    int partMeshRefreshes = 0;
    int planeMeshRefreshes = 0;

    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override {
        auto it = registry.find(name);
        return it == registry.end() ? nullptr : it->second;
    }
    // Shows a window that is already registered and makes none: an unknown name gives null and
    // leaves the root as it was. The making is done by the fixture's OpenWindow.
    std::shared_ptr<UIComponent> openWindowByName(const std::string& name) override {
        auto window = getGComponentByName(name);
        if (window) ShowGComponent(window);
        return window;
    }
    void ShowGComponent(const std::shared_ptr<UIComponent>& window) override {
        UIRoot::inst().AddChild(window);
    }
    void HideGComponent(const UIComponent* window) override { UIRoot::inst().RemoveChild(window); }
    // Clears the root but not the registry, so the windows can still be found by name.
    void HideAll() override { UIRoot::inst().RemoveChildren(); }
    void hideOrShowMainActivity(bool) override {}
    // The getters for modules, panels and masks answer null and the drawing and export calls do
    // nothing, so a window that needs one of them cannot be tested with this host.
    GameObject* getMainSteveModule() const override { return nullptr; }
    GameObject* getMainAlexModule() const override { return nullptr; }
    MainModuleLogic* getMainSteveModuleLogic() const override { return nullptr; }
    MainModuleLogic* getMainAlexModuleLogic() const override { return nullptr; }
    GameObject* getColorPanel() const override { return nullptr; }
    GameObject* getMaskDraw() const override { return nullptr; }
    GameObject* getMaskMosaicDraw() const override { return nullptr; }
    GameObject* getMaskClear() const override { return nullptr; }
    void ExportSkinWithMc() override {}
    void ExportSkinNoMc() override {}
    void modulePartShowOrHide() override {}

    // Empty when no window is on the root. The name is copied, so the result outlives the window.
    std::optional<std::string> topWindowName() const override {
        const UIComponent* top = UIRoot::inst().topWindow();
        return top ? std::optional<std::string>(top->name()) : std::nullopt;
    }
    MainModuleLogic* currentMainModuleLogic() override { return nullptr; }
    PartModulePainter* currentPartModuleDrawLogic() override { return nullptr; }
    void DrawPlane(bool) override {}
    void onEndPlaneLongPressed() override {}
    // One counter for each view, so a test can tell a missing refresh from a doubled one.
    void RefreshModuleMesh() override { ++moduleMeshRefreshes; }
    void RefreshModuleParteMesh() override { ++partMeshRefreshes; }
    void RefreshPlaneMesh() override { ++planeMeshRefreshes; }
    QuickColorTarget* quickColorTarget(std::string_view) override { return nullptr; }
};

// The real UI package on an offscreen Qt Quick window, the runtime on a fake clock, own data
// folders and preference store, Config at its start values with the grid shown.
class SettingsFixture : public ::testing::Test {
protected:
    static QGuiApplication& app() { return QtUiTestEnvironment::App("settings_tests"); }
    static QQmlEngine& engine() { return QtUiTestEnvironment::Engine(); }

    void SetUp() override {
        // Qt needs the application object before a window can be made, so this comes first.
        app();
        root = QtUiTestEnvironment::FreshTestFolder();
        std::filesystem::create_directories(root / "prefs");
        Application::SetFolders((root / "data").string(), (root / "cache").string());
        PlayerPrefs::Open((root / "prefs").string());
        // Opening alone would keep preferences already in the folder; emptying the store makes a
        // missing key really missing.
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(false);
        ResetSettings();

        // The clock starts at 100 s and moves only through Frame, so timings do not depend on the
        // speed of the machine.
        clock = std::make_shared<FakeClock>(100.0);
        Runtime::Reset(clock);
        UIRoot::inst().RemoveChildren();
        // A failure here leaves SetUp at once with `window` and `stage` empty. GoogleTest still
        // calls TearDown, whose resets accept empty pointers.
        ASSERT_EQ(UIPackage::AddPackage("FGUI/Quillmar"), "Quillmar");
        QtUiTestEnvironment::OpenWindow(window, stage);
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        // The windows leave the root while the runtime and the stage still exist, and the stage
        // goes before the Qt window it was opened with.
        UIRoot::inst().RemoveChildren();
        Runtime::Reset();
        stage.reset();
        window.reset();
        ResetSettings();
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(true);
    }

    // These values are static and outlive a test, so they are reset both before and after each
    // one. The grid is switched on after ResetForTests, which would otherwise overwrite it.
    static void ResetSettings() {
        Config::ResetForTests();
        Config::IS_SHOW_MESH = true;
        UIConfig::SetButtonSound(false);
    }

    // One frame of the app: time moves, the runtime runs, then the UI steps.
    void Frame(double seconds) {
        // The clock moves first, so behaviours and UI both see the new time within the same frame.
        clock->Advance(seconds);
        Runtime::Frame();
        stage->Update();
    }
    // Frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 0.05) {
        // Runs whole frames, so 0.12 s at a step of 0.05 takes three frames and really passes 0.15
        // s. The 1e-9 keeps a rounding error in the sum from adding a frame: 0.25 s is five
        // frames, not six. The step must be greater than zero or the loop would not end.
        for (double t = 0; t + 1e-9 < seconds; t += step) Frame(step);
    }

    // The editor scene's controller object with its registry.
    TestSceneHost* MakeController(const char* name = Config::MAIN_ACTIVITY) {
        // The object's name matters, because a window's behaviour finds its controller by it. The
        // caller gets a plain pointer and does not own the component.
        GameObject* object = GameObject::Create(name);
        return object->AddComponent<TestSceneHost>();
    }

    // A package window as the registry makes it: full screen, named, its behaviour attached,
    // registered, and shown on the UI root.
    template <class Logic>
    std::pair<std::shared_ptr<UIComponent>, Logic*> OpenWindow(TestSceneHost& host, const std::string& name) {
        auto window = host.getGComponentByName(name);
        Logic* logic = nullptr;
        if (!window) {
            window = UIPackage::CreateObject(Config::UI_PACKAGE, name);
            EXPECT_NE(window, nullptr) << name;
            // An ASSERT cannot be used in a function that returns a value, so the failure is
            // recorded above and the caller gets two null pointers.
            if (!window) return {nullptr, nullptr};
            window->MakeFullScreen();
            logic = window->gameObject()->AddComponent<Logic>();
            window->SetName(name);
            host.registry[name] = window;
        } else {
            logic = window->gameObject()->GetComponent<Logic>();
        }
        // Reached for a new window and for a registered one alike, so calling this again after a
        // close shows the same window.
        host.ShowGComponent(window);
        return {window, logic};
    }

    std::filesystem::path root;
    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<QQuickWindow> window;
    // Declared after `window`, so it is destroyed before it even when TearDown has not cleared it.
    std::unique_ptr<UiStage> stage;
};
