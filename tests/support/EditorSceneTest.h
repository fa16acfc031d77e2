#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/WindowInput.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/Physics.h"
#include "platform/scene/RaycastHit.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "shell/EditorScene.h"
#include "support/QtUiTestEnvironment.h"

// The editor scene exactly as the app starts it: registered with EditorScene::Register and loaded
// by name, on the real UI package in an offscreen 450 x 800 window, the runtime on a fake clock.
// Input goes in as the app receives it: Qt mouse, wheel and touch events on the window, turned
// into touches by the platform's WindowInput (presses on interactive UI stay with the UI), which
// the runtime's input hook feeds once per frame. Nothing of the scene is wired by the fixture.
class EditorSceneTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        QtUiTestEnvironment::App("editor_scene_tests");
        root_ = QtUiTestEnvironment::FreshTestFolder();
        for (const char* folder : {"data", "prefs"}) std::filesystem::create_directories(root_ / folder);
        Application::SetFolders((root_ / "data").string(), (root_ / "cache").string());
        PlayerPrefs::Open((root_ / "prefs").string());
        PlayerPrefs::DeleteAll();
        ResetSceneConfig();
        clock_ = std::make_shared<FakeClock>(100.0);
        Runtime::Reset(clock_);
        CommonUtils::ResetFastClick();
        UIRoot::inst().RemoveChildren();
        QtUiTestEnvironment::OpenWindow(window, stage_);
        input_ = new WindowInput(window.get());  // a child of the window
        input_->SetUiHitTest([this](QPointF at) { return stage_->IsInteractiveAt(at); });
    }

    void TearDown() override {
        UIRoot::inst().RemoveChildren(true);
        for (UILayer layer : {UILayer::MainPanel, UILayer::ColorSelector})
            UIRoot::inst().SetLayerContent(layer, nullptr);
        Runtime::Reset();
        stage_.reset();
        window.reset();
        CommonUtils::ResetFastClick();
        ResetSceneConfig();
        PlayerPrefs::DeleteAll();
    }

    // The editor's shared state that the screens and the gestures read and write, at its start
    // values, so no test sees what another left.
    static void ResetSceneConfig() {
        Config::SCENES_SWITCH_MARK = 0;
        Config::IS_STEVE_SKIN = true;
        Config::IS_SHOW_MESH = true;
        Config::IS_MIRROR_DRAW = false;
        Config::IS_DRAW_SKIN_3D = Config::IS_DRAW_SKIN_3D_PART = Config::IS_DRAW_SKIN_PLANE = true;
        Config::CURRENT_SHOW_PLANE_PART = 1;
        Config::COLOR_PANEL_IS_SHOW = false;
        Config::CURRENT_3D_SKIN = Config::CURRENT_3D_PART_SKIN = Config::CURRENT_PLANE_SKIN = nullptr;
        Config::EXPORT_EDIT_SKIN = nullptr;
        Config::MODULE_DRAW = Config::MODULE_MOSAIC_DRAW = Config::MODULE_CLEAR_COLOR = false;
        Config::MODULE_FILL_COLOR = Config::MODULE_GET_COLOR = false;
        Config::MODULE_PART_DRAW = Config::MODULE_PART_MOSAIC_DRAW = Config::MODULE_PART_CLEAR_COLOR = false;
        Config::MODULE_PART_FILL_COLOR = Config::MODULE_PART_GET_COLOR = false;
        Config::PAINT_SIZE = Config::PAINT_MOSAIC_SIZE = Config::CLEAR_SIZE = 1;
        Config::PART_PAINT_SIZE = Config::PART_PAINT_MOSAIC_SIZE = Config::PART_CLEAR_SIZE = 1;
        Config::PLANE_PAINT_SIZE = 1;
        Config::TARGET_SCALE = Vector3(1.0f);
        Config::MODULE_PART_CURRENT_SCALE = 0.0f;
        Config::MODULE_ROTATE_VECTOR3 = Config::MODULE_PART_ROTATE_VECTOR3 =
            Config::MODULE_PREVIEW_ROTATE_VECTOR3 = Vector3(0.0f, 180.0f, 0.0f);
        Config::MODULE_MOVE_VECTOR3 = Vector3(0.0f, 0.0f, 29.0f);
        Config::MODULE_PART_MOVE_VECTOR3 = Vector3(0.0f, -0.8f, 10.0f);
        Config::PLANE_MOVE_VECTOR3 = Vector3(0.0f);
        Config::MeshLineWidth64 = Config::MaxMeshLineWidth64;
        Config::MeshLineWidth128 = Config::MaxMeshLineWidth128;
        Config::PE_MC_SKIN_DIR = Config::PE_MC_SKIN_NEW_DIR = "";
    }

    // Starts the editor scene as the app does, on the screen the scene-switch mark names, with the
    // skin handed over where that screen takes it; runs it until the screen is up. The first touch
    // of the view after the start can only turn it (the gesture recogniser starts turning), so one
    // click, on no control and on nothing of the scene, is spent on that.
    void StartScreen(int switchMark, std::shared_ptr<Texture2D> skin) {
        struct Slot {
            int mark;
            std::shared_ptr<Texture2D>* skin;
        };
        const Slot handedSkins[] = {{Config::OPEN_PLANE_EDIT, &Config::CURRENT_PLANE_SKIN},
                                    {Config::OPEN_MODULE_EDIT, &Config::CURRENT_3D_SKIN},
                                    {Config::OPEN_MODULE_PART_EDIT, &Config::CURRENT_3D_PART_SKIN}};
        for (const Slot& slot : handedSkins)
            if (slot.mark == switchMark) *slot.skin = std::move(skin);
        Config::SCENES_SWITCH_MARK = switchMark;
        // A later start: the tutorial of the first one would cover the screen.
        PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
        if (!SceneManager::HasScene(Config::SCENE_SKIN_EDIT)) EditorScene::Register({});
        // The app's input hook, set after the runtime's reset (which forgets it).
        Runtime::SetInputHook([this] { input_->FeedFrame(Time::timeAsDouble()); });
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        Frames(24);  // the load, the screen's start and its window's opening
        Settle();
        if (const auto free = FreeViewPoint()) Click(*free);
    }

    // One frame of the app: the screen takes the window's size, the runtime runs (input first,
    // through the hook), then the UI steps.
    void Frame(double seconds = kFrame) {
        clock_->Advance(seconds);
        const qreal ratio = window->effectiveDevicePixelRatio();
        Screen::SetSize(static_cast<int>(window->width() * ratio),
                        static_cast<int>(window->height() * ratio));
        Runtime::Frame();
        stage_->Update();
    }
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Lays out and draws the UI once, so positions and hit tests are final.
    void Settle() {
        QCoreApplication::processEvents();
        window->grabWindow();
    }

    // --- Input, as the platform delivers it to the window ---

    // A left click: pressed in one frame, released in the next, then time before the next click.
    void Click(QPointF at) {
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        Frame();
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        Frame();
        Frames(20);
    }
    // A drag with a held button, `steps` moves of `step` each, one per frame, then released.
    void Drag(Qt::MouseButton button, QPointF from, QPointF step, int steps) {
        QTest::mousePress(window.get(), button, Qt::NoModifier, from.toPoint());
        Frame();
        QPointF at = from;
        for (int i = 0; i < steps; ++i) {
            at += step;
            QTest::mouseMove(window.get(), at.toPoint());
            Frame();
        }
        QTest::mouseRelease(window.get(), button, Qt::NoModifier, at.toPoint());
        Frames(40);  // the release and the tweens that follow the gesture
    }
    // The wheel turned away from the user, one notch a frame (a zoom in).
    void Wheel(QPointF at, int notches) {
        for (int i = 0; i < notches; ++i) {
            QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window.get(), &event);
            Frame();
        }
        Frames(40);
    }
    // Two fingers on the touch screen around `centre` moving apart, `step` pixels a frame each.
    void Pinch(QPointF centre, double step, int steps) {
        static QPointingDevice* screen = QTest::createTouchDevice();
        double half = 80;
        auto at = [&](double sign) { return QPoint(qRound(centre.x() + sign * half), qRound(centre.y())); };
        QTest::touchEvent(window.get(), screen).press(0, at(-1)).press(1, at(1));
        Frame();
        for (int i = 0; i < steps; ++i) {
            half += step / 2;
            QTest::touchEvent(window.get(), screen).move(0, at(-1)).move(1, at(1));
            Frame();
        }
        QTest::touchEvent(window.get(), screen).release(0, at(-1)).release(1, at(1));
        Frames(40);
    }

    // --- What the scene shows ---

    // The window point nearest the middle where the view shows `target` (the nearest object under
    // the point belongs to it) and no control of the UI lies; none when it is nowhere in view.
    std::optional<QPointF> WindowPointOn(const GameObject* target) const {
        return NearestMiddle([&](QPointF at) {
            RaycastHit hit;
            if (!Physics::Raycast(Camera::main()->ScreenPointToRay(ScreenPoint(at)), hit)) return false;
            return hit.transform == target->transform() || hit.transform->IsChildOf(target->transform());
        });
    }
    // A window point on no control and on nothing of the scene.
    std::optional<QPointF> FreeViewPoint() const {
        return NearestMiddle([&](QPointF at) {
            RaycastHit hit;
            return !Physics::Raycast(Camera::main()->ScreenPointToRay(ScreenPoint(at)), hit);
        });
    }

    static GameObject* Object(const char* name) { return GameObject::Find(name); }
    static std::string TopWindowName() {
        const UIComponent* top = UIRoot::inst().topWindow();
        return top ? top->name() : std::string();
    }
    // The skin texture a model shows: the main texture of its first drawn renderer.
    static std::shared_ptr<Texture2D> ShownSkin(const GameObject* model) {
        for (Renderer* renderer : model->GetComponentsInChildren<Renderer>())
            if (renderer->material() && renderer->material()->mainTexture())
                return renderer->material()->mainTexture();
        return nullptr;
    }

    // A skin of one colour.
    static std::shared_ptr<Texture2D> SolidSkin(int size, Color32 fill) {
        auto texture = std::make_shared<Texture2D>(size, size);
        texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(size * size), fill));
        texture->Apply();
        return texture;
    }
    // The colours of the texels that differ from `fill`.
    static std::vector<Color32> ChangedTexels(const Texture2D& texture, Color32 fill) {
        std::vector<Color32> changed;
        for (const Color32& c : texture.GetPixels32())
            if (!(c == fill)) changed.push_back(c);
        return changed;
    }
    // The angle in degrees between two rotations.
    static float DegreesBetween(const Quaternion& a, const Quaternion& b) {
        const float dot = std::min(1.0f, std::fabs(glm::dot(a, b)));
        return glm::degrees(2.0f * std::acos(dot));
    }

    std::unique_ptr<QQuickWindow> window;

private:
    // Screen pixels (origin bottom-left, y up) of a window point.
    Vector2 ScreenPoint(QPointF at) const { return input_->ToPixels(at); }

    // Of a grid of window points a few pixels apart, the one nearest the middle that is on no
    // control and passes `wanted`.
    template <typename Wanted>
    std::optional<QPointF> NearestMiddle(Wanted wanted) const {
        const QPointF middle(window->width() / 2.0, window->height() / 2.0);
        std::optional<QPointF> best;
        for (int y = 5; y < window->height(); y += 10)
            for (int x = 5; x < window->width(); x += 10) {
                const QPointF at(x, y);
                if (best && Distance(at, middle) >= Distance(*best, middle)) continue;
                if (!stage_->IsInteractiveAt(at) && wanted(at)) best = at;
            }
        return best;
    }
    static double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

    std::filesystem::path root_;
    std::shared_ptr<FakeClock> clock_;
    std::unique_ptr<UiStage> stage_;
    WindowInput* input_ = nullptr;
};
