#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "engine/SkinLayout.h"
#include "platform/input/InputFeed.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "screens/ModulePartsPlaneLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/EditorScene.h"
#include "shell/MainControlLogic.h"
#include "support/QtUiSceneTest.h"
#include "support/QtUiTestEnvironment.h"
#include "views3d/CharacterModelLayout.h"
#include "views3d/GestureControlLogic.h"
#include "views3d/PartModuleBuilder.h"
#include "views3d/PartModuleDrawLogic.h"
#include "views3d/PartModuleHost.h"

// The controller's share of the body-part editor that the scene controller does not offer yet:
// the part models by name, the flat part chooser opened for the body-part editor (the real window
// and behaviour), and the preview request, kept for the test to read.
class PartEditorHost : public MonoBehaviour, public PartModuleHost {
public:
    MainControlLogic* control = nullptr;
    PartModulePair* pair = nullptr;
    int previewRequests = 0;
    std::shared_ptr<Texture2D> previewTexture;

    GameObject* getStevePartModule() const override { return pair->steve.root; }
    GameObject* getAlexPartModule() const override { return pair->alex.root; }
    void openPartChooser() override {
        auto window = control->openWindowByName(Config::MODULE_PARTS_PLANE);
        if (!window) return;
        auto* chooser = window->gameObject()->GetComponent<ModulePartsPlaneLogic>();
        if (!chooser) chooser = window->gameObject()->AddComponent<ModulePartsPlaneLogic>();
        chooser->isPlaneDraw(false);
        chooser->SteveModuleDrawLogic = pair->steve.view;
        chooser->AlexModuleDrawLogic = pair->alex.view;
        chooser->ResetSelected();
    }
    void showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) override {
        if (isShow) ++previewRequests;
        previewTexture = std::move(texture);
    }
};

// The editor scene as the app runs it (the real UI package on an offscreen Qt Quick window, the
// runtime on a fake clock, touches through InputFeed, own data folders and preference store) with
// the body-part models placed in it and wired to the controller and the recogniser the way the
// scene does it, and the body-part editor opened on a skin of one colour.
class PartEditorFixture : public QtUiSceneTest {
protected:
    static constexpr Color32 kSkinColor{90, 120, 150, 255};

    static QGuiApplication& app() { return QtUiTestEnvironment::App("partedit_tests"); }
    static QQmlEngine& engine() { return QtUiTestEnvironment::Engine(); }

    void SetUp() override {
        app();
        root = QtUiTestEnvironment::FreshTestFolder();
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "prefs");
        Application::SetFolders((root / "data").string(), (root / "cache").string());
        PlayerPrefs::Open((root / "prefs").string());
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(false);
        Config::ResetForTests();
        Config::IS_SHOW_MESH = true;
        // No game folders: nothing is written where the game keeps its skins.
        Config::PE_MC_SKIN_DIR = "";
        Config::PE_MC_SKIN_NEW_DIR = "";

        clock = std::make_shared<FakeClock>(100.0);
        Runtime::Reset(clock);
        InputFeed::Reset();
        Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
        CommonUtils::ResetFastClick();
        UIRoot::inst().RemoveChildren();
        QtUiTestEnvironment::OpenWindow(window, stage);
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        Runtime::SetInputHook(nullptr);
        InputFeed::Reset();
        CloseUi();
        CommonUtils::ResetFastClick();
        Config::ResetForTests();
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(true);
    }

    static std::shared_ptr<Texture2D> SolidSkin(int size, Color32 fill) {
        auto texture = std::make_shared<Texture2D>(size, size);
        std::vector<Color32> pixels(static_cast<std::size_t>(size * size), fill);
        texture->SetPixels32(pixels);
        return texture;
    }

    // Loads "SkinEdit", places the part models, then opens the body-part editor on a plain skin.
    void OpenPartEditor(int size = 64, bool isSteve = true, bool withHost = false) {
        if (!SceneManager::HasScene(Config::SCENE_SKIN_EDIT)) EditorScene::Register({});
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        Frames(4);
        control = ControlLogic();
        ASSERT_NE(control, nullptr);
        pair = PartModuleBuilder::BuildPair();
        control->StevePartModule = pair.steve.root;
        control->AlexPartModule = pair.alex.root;
        GameObject* gestures = GameObject::Find(EditorScene::kGestureControl);
        ASSERT_NE(gestures, nullptr);
        recogniser = gestures->GetComponent<GestureControlLogic>();
        recogniser->StevePartModule = pair.steve.root;
        recogniser->AlexPartModule = pair.alex.root;
        if (withHost) {
            host = control->gameObject()->AddComponent<PartEditorHost>();
            host->control = control;
            host->pair = &pair;
        }

        Config::IS_STEVE_SKIN = isSteve;
        skin = SolidSkin(size, kSkinColor);
        Config::CURRENT_3D_PART_SKIN = skin;
        control->HideAll();
        logic = ThreeDPartsActivityLogic::Open(*control);
        ASSERT_NE(logic, nullptr);
        Frames(2);
        Frame(0.3);  // past the window opening
    }

    // The controller's frame step names the current part view for the recogniser.
    void PointRecogniserAtCurrentView() { control->partModuleDrawLogic = view(); }

    static MainControlLogic* ControlLogic() {
        GameObject* go = GameObject::Find(Config::MAIN_ACTIVITY);
        return go ? go->GetComponent<MainControlLogic>() : nullptr;
    }
    PartModuleDrawLogic* view() const { return Config::IS_STEVE_SKIN ? pair.steve.view : pair.alex.view; }
    const PartModuleObjects& model() const { return Config::IS_STEVE_SKIN ? pair.steve : pair.alex; }
    std::shared_ptr<UIComponent> Window() const {
        return control->getGComponentByName(Config::THREE_D_PART_ACTIVITY);
    }
    UIButton* Button(const std::string& name) const {
        auto w = Window();
        return w ? w->GetButton(name) : nullptr;
    }
    static std::string TopName() {
        UIComponent* top = UIRoot::inst().topWindow();
        return top ? top->name() : std::string();
    }
    // A click as the user makes it, with time after it so the next click is not a fast one.
    void Click(const std::string& name) {
        UIButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        button->FireClick();
        Frame(0.35);
    }

    // The screen point where the centre of a part's front face (base or overlay box) shows.
    Vector2 FrontOnScreen(std::string_view tag, bool cloth = false) const {
        const CharacterPartInfo* part = CharacterModelLayout::FindPart(Config::IS_STEVE_SKIN, tag);
        const float toPart = CharacterModelLayout::kTexelsPerUnit / PartModuleBuilder::kTexelsPerUnit;
        const Vector3 size = CharacterModelLayout::Size(*part, cloth) * toPart;
        const Vector3 world = model().root->transform()->TransformPoint(
            Vector3(0.0f, PartModuleBuilder::kPartLift, size.z * 0.5f));
        return Vector2(Camera::main()->WorldToScreenPoint(world));
    }

    void Tap(Vector2 point) {
        PointRecogniserAtCurrentView();
        InputFeed::BeginTouch(0, point);
        Frame(0.02);
        InputFeed::EndTouch(0, point);
        Frame(0.02);
    }

    static std::vector<glm::ivec2> ChangedTexels(const Texture2D& texture) {
        std::vector<glm::ivec2> changed;
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x)
                if (!(texture.GetPixel32(x, y) == kSkinColor)) changed.push_back({x, y});
        return changed;
    }
    static bool Inside(const SkinElement& rect, glm::ivec2 p) {
        return p.x >= rect.GetX() && p.x < rect.GetX() + rect.GetWidth() && p.y >= rect.GetY() &&
               p.y < rect.GetY() + rect.GetHeigth();
    }
    std::size_t UndoSteps() const {
        return view() && view()->skinTools ? view()->skinTools->history().undoCount() : 0;
    }

    std::filesystem::path root;
    MainControlLogic* control = nullptr;
    GestureControlLogic* recogniser = nullptr;
    PartModulePair pair;
    ThreeDPartsActivityLogic* logic = nullptr;
    PartEditorHost* host = nullptr;
    std::shared_ptr<Texture2D> skin;
};
