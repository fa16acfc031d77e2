#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "guides/GuideControlLogic.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/texture/PngCodec.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui_qt/UiStage.h"
#include "screens/FlatEditorScreen.h"
#include "screens/ThreeDActivityLogic.h"
#include "shell/EditorScene.h"
#include "shell/MainControlLogic.h"
#include "support/QtUiSceneTest.h"
#include "views3d/MainModuleLogic.h"

#include "../../support/QtUiTestEnvironment.h"

// The editor scene as the app runs it: the real UI package on an offscreen Qt Quick window
// (450 x 800 pixels, the 720 x 1280 design at 0.625), the runtime on a fake clock, own data
// folders and preference store, and the shared editor state of Config back at its start values.
class EditorSceneFixture : public QtUiSceneTest {
protected:
    static QGuiApplication& app() { return QtUiTestEnvironment::App("editor_tests"); }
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
        // No game folders: nothing is written where the game keeps its skins.
        Config::PE_MC_SKIN_DIR = "";
        Config::PE_MC_SKIN_NEW_DIR = "";

        clock = std::make_shared<FakeClock>(100.0);
        Runtime::Reset(clock);
        CommonUtils::ResetFastClick();
        UIRoot::inst().RemoveChildren();
        QtUiTestEnvironment::OpenWindow(window, stage);
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        CloseUi();
        CommonUtils::ResetFastClick();
        AndroidBridge::SetSdkVersion(AndroidBridge::DEFAULT_SDK_VERSION);
        Config::ResetForTests();
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(true);
    }

    // Loads "SkinEdit" as the app does and runs it until the start screen has started (the flat
    // editor, unless the scene-switch mark asks for another screen).
    MainControlLogic* LoadScene() {
        if (!SceneManager::HasScene(Config::SCENE_SKIN_EDIT)) EditorScene::Register({});
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        Frames(4);
        Frame(0.3);  // past the window opening
        if (dismissTutorial) DismissTutorial();
        Settle();
        DismissRating();
        return control();
    }

    // The first editor start of a fresh install shows the tutorial; the editor's tests begin once
    // it is closed, as a user closes it (the tutorial has tests of its own).
    bool dismissTutorial = true;
    void DismissTutorial() {
        MainControlLogic* c = control();
        auto frame = c ? c->getGuideGComponent(Config::GUIDE_PAGE) : nullptr;
        if (!frame) return;
        if (auto* tutorial = frame->gameObject()->GetComponent<GuideControlLogic>()) tutorial->finish();
        Frame();
    }

    // The fifth start of the editor scene asks for a rating; a test that loads the scene that often
    // for something else closes the rating window as a user would.
    void DismissRating() {
        MainControlLogic* c = control();
        auto rating = c ? c->getGuideGComponent(Config::SCORE_WINDOW) : nullptr;
        if (!rating || TopName() != Config::SCORE_WINDOW) return;
        CommonUtils::ResetFastClick();
        rating->GetButton("btnClose")->FireClick();
        Frame(0.35);
        Settle();
    }

    // Loads "SkinEdit" for the tests of the 3D screen: when the scene opened on the flat editor,
    // the 3D editor opens over it on a copy of the flat editor's skin.
    MainControlLogic* LoadEditor() {
        MainControlLogic* c = LoadScene();
        if (!c || TopName() == Config::THREE_D_ACTIVITY) return c;
        if (auto flatSkin = flat()->getPlaneEditTexture2D())
            Config::CURRENT_3D_SKIN = CommonUtils::duplicateTexture(*flatSkin);
        c->openThreeDEditor();
        Frame(0.3);
        Settle();
        return c;
    }

public:
    // Look-ups into the running scene (usable from test tables).
    static MainControlLogic* control() {
        GameObject* go = GameObject::Find(Config::MAIN_ACTIVITY);
        return go ? go->GetComponent<MainControlLogic>() : nullptr;
    }
    // The flat editor's screen beside the controller.
    static FlatEditorScreen* flat() {
        GameObject* go = GameObject::Find(Config::MAIN_ACTIVITY);
        return go ? go->GetComponent<FlatEditorScreen>() : nullptr;
    }
    // A control of the flat editor's main panel.
    static UIButton* PanelButton(const std::string& name) {
        FlatEditorScreen* f = flat();
        return f && f->mainActivity ? f->mainActivity->GetButton(name) : nullptr;
    }
    static std::shared_ptr<UIComponent> Window(const char* name) {
        MainControlLogic* c = control();
        return c ? c->getGComponentByName(name) : nullptr;
    }
    static ThreeDActivityLogic* threeD() {
        auto w = Window(Config::THREE_D_ACTIVITY);
        return w ? w->gameObject()->GetComponent<ThreeDActivityLogic>() : nullptr;
    }
    static UIButton* Button(const char* window, const std::string& name) {
        auto w = Window(window);
        return w ? w->GetButton(name) : nullptr;
    }
    static UIButton* Button3D(const std::string& name) { return Button(Config::THREE_D_ACTIVITY, name); }
    static std::string TopName() {
        UIComponent* top = UIRoot::inst().topWindow();
        return top ? top->name() : std::string();
    }
    static MainModuleLogic* view() {
        MainControlLogic* c = control();
        if (!c) return nullptr;
        return Config::IS_STEVE_SKIN ? c->mainSteveModuleLogic : c->mainAlexModuleLogic;
    }

protected:
    // Clicks a button as the user would, with time between clicks so no click is a fast one.
    void Click(UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->FireClick();
        Frame(0.35);
    }

    // A 64- or 128-pixel skin whose every pixel is `fill`.
    static std::shared_ptr<Texture2D> SolidSkin(int size, Color32 fill) {
        auto texture = std::make_shared<Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) texture->SetPixel32(x, y, fill);
        return texture;
    }

    // The window point at an element's point (design units inside the element).
    QPoint PointIn(const UIObject* object, double x, double y) const {
        QQuickItem* item = object->impl().item;
        return item->mapToScene(QPointF(x, y)).toPoint();
    }

    std::filesystem::path root;
};
