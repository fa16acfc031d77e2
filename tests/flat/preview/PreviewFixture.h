#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/ModulePartsPlaneLogic.h"
#include "flat/PlaneModuleHost.h"
#include "flat/PlaneModuleLogic.h"
#include "flat/PlaneModuleRefreshLogic.h"
#include "flat/PlaneModuleScene.h"
#include "screens/ShowPlaneModuleLogic.h"
#include "platform/input/InputFeed.h"
#include "platform/math/Rotation.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "support/QtUiTestEnvironment.h"
#include "views3d/EditorViewHost.h"
#include "views3d/GestureControlLogic.h"
#include "views3d/ModelMaterialRegistry.h"
#include "views3d/PartModuleBuilder.h"
#include "views3d/PartModuleDrawLogic.h"

// The editor scene controller as far as the preview models and their windows need it: a real
// window registry over the real UI package, the real PlaneModuleScene with its frame rule, and the
// gesture recogniser's view of the top window. The flat layout's face refresh is noted with the
// part it was asked for (the flat views are not part of these tests).
class PreviewHost : public MonoBehaviour, public PlaneModuleHost, public EditorViewHost {
public:
    PlaneModuleScene planeModules;
    std::map<std::string, std::shared_ptr<UIComponent>> windows;
    std::vector<int> refreshedPlaneParts;
    PartModulePair partModules;

    // Makes the window on first use (full screen, named, its behaviour attached), then shows it.
    std::shared_ptr<UIComponent> openWindowByName(const std::string& name) {
        auto& window = windows[name];
        if (!window) {
            window = UIPackage::CreateObject(Config::UI_PACKAGE, name);
            if (!window) return nullptr;
            window->MakeFullScreen();
            window->SetName(name);
            if (name == Config::SHOW_PLANE_MODULE) window->gameObject()->AddComponent<ShowPlaneModuleLogic>();
            if (name == Config::MODULE_PARTS_PLANE)
                window->gameObject()->AddComponent<ModulePartsPlaneLogic>();
        }
        UIRoot::inst().AddChild(window);
        return window;
    }

    // PlaneModuleHost
    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override {
        auto found = windows.find(name);
        return found == windows.end() ? nullptr : found->second;
    }
    void HideGComponent(const UIComponent* window) override { UIRoot::inst().RemoveChild(window); }
    void showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) override {
        planeModules.showHidePlaneModule(*this, isShow, std::move(texture));
    }
    void setPlaneModuleRotate(int rotate) override { planeModules.setPlaneModuleRotate(rotate); }
    void resetModuleRotate() override { planeModules.resetModuleRotate(); }
    void RefreshPlane() override { refreshedPlaneParts.push_back(Config::CURRENT_SHOW_PLANE_PART); }
    GameObject* getStevePlaneModuleRefresh() const override { return planeModules.PlayerPlaneRefresh; }
    GameObject* getAlexPlaneModuleRefresh() const override { return planeModules.PlayerAlexPlaneRefresh; }
    GameObject* getStevePartModule() const override { return partModules.steve.root; }
    GameObject* getAlexPartModule() const override { return partModules.alex.root; }

    // EditorViewHost: only the top window matters to the preview.
    std::optional<std::string> topWindowName() const override {
        const UIComponent* top = UIRoot::inst().topWindow();
        if (!top) return std::nullopt;
        return top->name();
    }
    MainModuleLogic* currentMainModuleLogic() override { return nullptr; }
    PartModulePainter* currentPartModuleDrawLogic() override { return nullptr; }
    void DrawPlane(bool) override { ++planePaints; }
    void onEndPlaneLongPressed() override {}
    void RefreshModuleMesh() override {}
    void RefreshModuleParteMesh() override {}
    void RefreshPlaneMesh() override {}
    QuickColorTarget* quickColorTarget(std::string_view) override { return nullptr; }
    int planePaints = 0;

protected:
    void Update() override { planeModules.Update(UIRoot::inst().topWindow() == nullptr); }
};

// The previews in a scene on the fake clock, the real UI package on an offscreen Qt Quick window
// (450 x 800 pixels, the 720 x 1280 design at 0.625), the gesture recogniser over the large
// previews, and the shared editor state back at its start values.
class PreviewFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    static QGuiApplication& app() { return QtUiTestEnvironment::App("flat_preview_tests"); }
    static QQmlEngine& engine() { return QtUiTestEnvironment::Engine(); }

    void SetUp() override {
        app();
        Debug::SetStderrEnabled(false);
        Config::ResetForTests();
        clock = std::make_shared<FakeClock>(50.0);
        Runtime::Reset(clock);
        InputFeed::Reset();
        Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
        Screen::SetSize(720, 1280);
        CommonUtils::ResetFastClick();
        MaterialLibrary::Clear();
        ModelMaterialRegistry::RegisterAll();
        UIRoot::inst().RemoveChildren();
        if (!UIPackage::HasPackage(Config::UI_PACKAGE)) UIPackage::AddPackage("FGUI/Quillmar");
        QtUiTestEnvironment::OpenWindow(window, stage);
        QCoreApplication::processEvents();

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->AddComponent<Camera>();
        host = GameObject::Create(Config::MAIN_ACTIVITY)->AddComponent<PreviewHost>();
        host->planeModules = PlaneModuleScene::Build();
        host->partModules = PartModuleBuilder::BuildPair();
        gesture = GameObject::Create("GestureControl")->AddComponent<GestureControlLogic>();
        gesture->StevePreviewModule = host->planeModules.PlaneModule;
        gesture->AlexPreviewModule = host->planeModules.PlaneAlexModule;
        Frame();  // every behaviour starts
    }

    void TearDown() override {
        UIRoot::inst().RemoveChildren();
        for (auto& [name, w] : host->windows) w->Dispose();
        Runtime::SetInputHook(nullptr);
        InputFeed::Reset();
        Runtime::Reset();
        stage.reset();
        window.reset();
        MaterialLibrary::Clear();
        CommonUtils::ResetFastClick();
        Config::ResetForTests();
        Debug::SetStderrEnabled(true);
    }

    // One frame of the app: time moves, the runtime runs, then the UI steps.
    void Frame(double seconds = kFrame) {
        clock->Advance(seconds);
        Runtime::Frame();
        stage->Update();
    }
    // Frames of kFrame until `seconds` have passed.
    void Run(double seconds) {
        const double end = clock->now() + seconds - 1e-9;
        while (clock->now() < end) Frame();
    }

    PlaneModuleScene& scene() { return host->planeModules; }

    // A skin of one colour in the given size and format.
    static std::shared_ptr<Texture2D> Skin(int size, Color32 fill,
                                           TextureFormat format = TextureFormat::RGBA32) {
        auto texture = std::make_shared<Texture2D>(size, size, format);
        std::vector<Color32> pixels(static_cast<std::size_t>(size * size), fill);
        texture->SetPixels32(pixels);
        return texture;
    }

    // Clicks a button as the user would, then one frame.
    void Click(UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->FireClick();
        Frame();
    }
    UIButton* Button(const char* window, const char* name) {
        auto w = host->getGComponentByName(window);
        return w ? w->GetButton(name) : nullptr;
    }
    static std::string TopName() {
        const UIComponent* top = UIRoot::inst().topWindow();
        return top ? top->name() : std::string();
    }

    // The names of the active meshes of a preview view.
    template <class View>
    static std::vector<std::string> ActiveMeshes(const View& view) {
        std::vector<std::string> names;
        for (GameObject* mesh : view.partMeshes())
            if (mesh && mesh->activeSelf()) names.push_back(mesh->name());
        return names;
    }

    // Whether two rotations are the same turn (Euler angles read back in [0, 360)).
    static bool SameRotation(const Quaternion& a, const Quaternion& b) {
        return std::abs(glm::dot(a, b)) > 0.99999f;
    }
    static Quaternion Euler(Vector3 degrees) { return Rotation::EulerToQuaternion(degrees); }

    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<UiStage> stage;
    PreviewHost* host = nullptr;
    GestureControlLogic* gesture = nullptr;
};
