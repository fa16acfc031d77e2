#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "HarnessHost.h"
#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/LoggingAndroidSide.h"
#include "common/NativeCall.h"
#include "platform/permission/Permission.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/texture/PngCodec.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "views3d/ModelMaterialRegistry.h"

#include "../../support/QtUiTestEnvironment.h"

// The device's gallery as a script: the picker answers with the next file given (or nothing, as a
// cancelled pick does), through the same two ways the real one does.
class ScriptedGallery : public LoggingAndroidSide {
public:
    std::string nextPick;
    void openGallery() override {
        LoggingAndroidSide::openGallery();
        if (!nextPick.empty()) AndroidBridge::DeliverPhoto(nextPick);
    }
    void pickPhoto(std::function<void(const std::string& path)> picked) override {
        LoggingAndroidSide::pickPhoto(nullptr);
        if (!nextPick.empty() && picked) picked(nextPick);
    }
};

// A library window test: the real UI package on an offscreen 450 x 800 window, the runtime on a
// fake clock, the harness host on the object named "MainActivity", and the test's own data folder,
// preference store, gallery folder and game folders (none of the game folders exists until a test
// makes it). Toasts are collected; every permission is granted unless a test denies it.
class LibraryWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QtUiTestEnvironment::App("library_window_tests");
        root = QtUiTestEnvironment::FreshTestFolder();
        for (const char* folder : {"data", "prefs", "pictures"})
            std::filesystem::create_directories(root / folder);
        Application::SetFolders((root / "data").string(), (root / "cache").string());
        PlayerPrefs::Open((root / "prefs").string());
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(false);
        Config::ResetForTests();
        Config::GALLERY_DIR = (root / "gallery").string();
        Config::PE_MC_SKIN_DIR = (root / "game").string();
        Config::PE_MC_SKIN_NEW_DIR = (root / "game_new").string();
        Permission::SetDenied({});
        AndroidBridge::SetSdkVersion(AndroidBridge::DEFAULT_SDK_VERSION);

        clock = std::make_shared<FakeClock>(100.0);
        Runtime::Reset(clock);
        CommonUtils::ResetFastClick();
        MaterialLibrary::Clear();
        ModelMaterialRegistry::RegisterAll();
        UIRoot::inst().RemoveChildren();
        QtUiTestEnvironment::OpenWindow(window, stage);
        if (!UIPackage::HasPackage(Config::UI_PACKAGE)) UIPackage::AddPackage("FGUI/Quillmar");
        UIRoot::inst().SetContentScaleFactor(720, 1280);
        NativeCall::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        gallery = std::make_shared<ScriptedGallery>();
        AndroidBridge::SetSide(gallery);

        host = GameObject::Create(Config::MAIN_ACTIVITY)->AddComponent<HarnessHost>();
        host->db = std::make_unique<DataService>(DataService::DATABASE_NAME);
        host->db->CreateDB();
        host->BuildModels();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        UIRoot::inst().RemoveChildren();
        host->DisposeWindows();
        Runtime::Reset();
        stage.reset();
        window.reset();
        NativeCall::SetToastSink(nullptr);
        AndroidBridge::SetSide(nullptr);
        AndroidBridge::SetPhotoReceiver(nullptr);
        AndroidBridge::SetSdkVersion(AndroidBridge::DEFAULT_SDK_VERSION);
        Permission::SetDenied({});
        CommonUtils::ResetFastClick();
        MaterialLibrary::Clear();
        Config::ResetForTests();
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(true);
    }

    void Frame(double seconds = 0.02) {
        clock->Advance(seconds);
        Runtime::Frame();
        stage->Update();
        QCoreApplication::processEvents();
    }
    // Runs long enough for every open and close of a window to finish.
    void Settle() {
        Frame(0.35);
        Frame(0.02);
        window->grabWindow();
    }

    // Opens a window as its opener does and lets its behaviour start.
    template <class Logic>
    Logic* Open(const char* name) {
        auto w = host->openWindowByName(name);
        EXPECT_NE(w, nullptr) << name;
        if (!w) return nullptr;
        Frame();
        return w->gameObject()->GetComponent<Logic>();
    }
    template <class Logic>
    Logic* LogicOf(const char* name) const {
        auto w = host->getGComponentByName(name);
        return w ? w->gameObject()->GetComponent<Logic>() : nullptr;
    }
    UIButton* Button(const char* windowName, const std::string& name) const {
        auto w = host->getGComponentByName(windowName);
        return w ? w->GetButton(name) : nullptr;
    }
    // A click as the user makes it, with time enough after it that the next one is no fast click.
    void Click(const char* windowName, const std::string& name) {
        UIButton* button = Button(windowName, name);
        ASSERT_NE(button, nullptr) << windowName << "/" << name;
        button->FireClick();
        Settle();
    }
    static std::string TopName() {
        const UIComponent* top = UIRoot::inst().topWindow();
        return top ? top->name() : std::string();
    }
    bool Shown(const char* windowName) const {
        auto w = host->getGComponentByName(windowName);
        return w && UIRoot::inst().GetChildIndex(w.get()) >= 0;
    }
    std::string LastToast() const { return toasts.empty() ? std::string() : toasts.back(); }

    // A skin whose pixels tell their places apart.
    static std::shared_ptr<Texture2D> Skin(int width, int height, std::uint8_t seed = 1) {
        auto t = std::make_shared<Texture2D>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                t->SetPixel32(
                    x, y,
                    {static_cast<std::uint8_t>(x * 2 + seed), static_cast<std::uint8_t>(y * 2), seed, 255});
        return t;
    }
    std::string WritePng(const std::string& name, const Texture2D& texture) const {
        const std::filesystem::path path = root / "pictures" / name;
        EXPECT_EQ(PngCodec::Save(texture, path.string()), "");
        return path.string();
    }
    static std::shared_ptr<Texture2D> ReadPng(const std::filesystem::path& path) {
        PngDecodeResult r = PngCodec::Load(path.string());
        EXPECT_TRUE(r.ok()) << path << ": " << r.error;
        return std::shared_ptr<Texture2D>(std::move(r.texture));
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The files of a folder, by name (none when it does not exist).
    static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path root;
    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<UiStage> stage;
    std::shared_ptr<ScriptedGallery> gallery;
    HarnessHost* host = nullptr;
    std::vector<std::string> toasts;
};
