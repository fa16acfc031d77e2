#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/LoggingAndroidSide.h"
#include "engine/SkinLayout.h"
#include "platform/input/InputFeed.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/Screen.h"
#include "support/HeadlessSceneTest.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/CharacterModelLayout.h"
#include "views3d/EditorViewHost.h"
#include "views3d/GestureControlLogic.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/ModelMaterialRegistry.h"

// The editor scene controller as far as the model views need it: the top window is whatever the
// test says, the current whole model is the scene's Steve model, and the flat layout's calls are
// counted (the flat views come with the flat editor).
class TestEditorHost : public MonoBehaviour, public EditorViewHost {
public:
    std::optional<std::string> top = std::string(Config::THREE_D_ACTIVITY);
    MainModuleLogic* mainModule = nullptr;
    PartModulePainter* partModule = nullptr;
    QuickColorTarget* quickColors = nullptr;
    int planeTaps = 0;
    int planeStrokeFrames = 0;
    int planeStrokeEnds = 0;
    int moduleMeshRefreshes = 0;

    bool overUiLayer = false;

    std::optional<std::string> topWindowName() const override { return top; }
    bool isTouchOverUiLayer(int) const override { return overUiLayer; }
    MainModuleLogic* currentMainModuleLogic() override { return mainModule; }
    PartModulePainter* currentPartModuleDrawLogic() override { return partModule; }
    void DrawPlane(bool isTap) override { ++(isTap ? planeTaps : planeStrokeFrames); }
    void onEndPlaneLongPressed() override { ++planeStrokeEnds; }
    void RefreshModuleMesh() override {
        ++moduleMeshRefreshes;
        if (mainModule) mainModule->refreshMeshState();
    }
    void RefreshModuleParteMesh() override {}
    void RefreshPlaneMesh() override {}
    QuickColorTarget* quickColorTarget(std::string_view windowName) override {
        return windowName == Config::THREE_D_ACTIVITY ? quickColors : nullptr;
    }
};

// A headless editor scene on the fake clock: the main camera at the origin looking along +z, the
// controller object "MainActivity", the classic whole model in its rest pose carrying
// MainModuleLogic, and the gesture recogniser. Touches go in through InputFeed, frames run with
// Runtime::Frame.
class ViewsSceneFixture : public HeadlessSceneTest {
protected:
    void SetUp() override {
        StartScene(10.0);
        ModelMaterialRegistry::RegisterAll();
        Config::ResetForTests();
        Config::IS_SHOW_MESH = true;
        Config::MODULE_DRAW = true;
        AddMainCamera();

        host = GameObject::Create(Config::MAIN_ACTIVITY)->AddComponent<TestEditorHost>();
        modelParent = GameObject::Create("MainModuleParent");
        model = CharacterModelBuilder::Build(modelParent->transform(), true, "MainModule");
        view = model.root->AddComponent<MainModuleLogic>();
        host->mainModule = view;

        gesture = GameObject::Create("GestureControl")->AddComponent<GestureControlLogic>();
        gesture->SteveDrawModule = model.root;
        Frame();  // Start of every behaviour
    }

    void TearDown() override {
        StopScene();
        Config::ResetForTests();
    }

    // A skin of one opaque colour, bound to the model.
    std::shared_ptr<Texture2D> BindSkin(int size = 64, TextureFormat format = TextureFormat::RGBA32) {
        auto skin = std::make_shared<Texture2D>(size, size, format);
        std::vector<Color32> pixels(static_cast<std::size_t>(size * size), kSkinColor);
        skin->SetPixels32(pixels);
        // As the 3D editor window does when it opens: bind, then apply the layer and the part flags.
        view->setTextutreSkin(skin);
        view->modulePartShowOrHide();
        return skin;
    }

    // The screen point where the centre of the head's front face (base or overlay box) shows.
    Vector2 HeadFrontOnScreen(bool cloth = false) const {
        const CharacterPartSpec* head = CharacterModelLayout::FindPart(true, "Head");
        const Vector3 centre = CharacterModelLayout::Centre(*head);
        const Vector3 size = CharacterModelLayout::Size(*head, cloth);
        const Vector3 world =
            model.root->transform()->TransformPoint(centre + Vector3(0.0f, 0.0f, size.z * 0.5f));
        return Vector2(camera->WorldToScreenPoint(world));
    }

    void Tap(Vector2 point) {
        InputFeed::BeginTouch(0, point);
        Frame();
        InputFeed::EndTouch(0, point);
        Frame();
    }

    // Texels whose colour differs from the plain skin colour.
    static std::vector<glm::ivec2> ChangedTexels(const Texture2D& texture) {
        std::vector<glm::ivec2> changed;
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                if (!(texture.GetPixel32(x, y) == kSkinColor)) changed.push_back({x, y});
            }
        }
        return changed;
    }

    static bool Inside(const SkinElement& rect, glm::ivec2 p) {
        return p.x >= rect.GetX() && p.x < rect.GetX() + rect.GetWidth() && p.y >= rect.GetY() &&
               p.y < rect.GetY() + rect.GetHeigth();
    }

    int Vibrations() const {
        int count = 0;
        for (const std::string& call : androidSide->calls()) count += call == "vibration" ? 1 : 0;
        return count;
    }

    std::size_t UndoSteps() const { return view->skinTools ? view->skinTools->history().undoCount() : 0; }

    static constexpr Color32 kSkinColor{90, 120, 150, 255};

    TestEditorHost* host = nullptr;
    GameObject* modelParent = nullptr;
    CharacterModelObjects model;
    MainModuleLogic* view = nullptr;
    GestureControlLogic* gesture = nullptr;
};
