#include "guides/GuideControlLogic.h"
#include "market/InitAppInfoLogic.h"
#include "screens/FlatEditorScreen.h"
#include "shell/MainControlLogic.h"
#include "shell/MenuLogic.h"
#include "support/MenuSceneFixture.h"

namespace {

// Every way between the scenes, with the mark each leaves. The market scene of these tests is a
// stand-in with its controller object only; what the market itself does with the marks is its own.
class SceneFlowTest : public MenuSceneFixture {
protected:
    void RegisterMarket() {
        SceneManager::RegisterScene(Config::SCENE_SKIN_MARKET,
                                    [] { GameObject::Create(Config::SKIN_MARKET_ACTIVITY); });
    }
    static MainControlLogic* editor() {
        GameObject* go = GameObject::Find(Config::MAIN_ACTIVITY);
        return go ? go->GetComponent<MainControlLogic>() : nullptr;
    }
    // Loads the editor with `mark` and closes the tutorial of the first start.
    MainControlLogic* LoadEditor(int mark) {
        Config::SCENES_SWITCH_MARK = mark;
        Load(Config::SCENE_SKIN_EDIT);
        MainControlLogic* c = editor();
        if (!c) return nullptr;
        if (auto frame = c->getGuideGComponent(Config::GUIDE_PAGE))
            frame->gameObject()->GetComponent<GuideControlLogic>()->finish();
        Frame(0.35);
        return c;
    }
    // The button of the editor screen on top (the flat editor's panel when no window is open).
    static UIButton* EditorButton(const char* name) {
        UIComponent* top = UIRoot::inst().topWindow();
        UIComponent* screen = top ? top : UIRoot::inst().layerContent(UILayer::MainPanel);
        return screen ? screen->GetButton(name) : nullptr;
    }
};

TEST_F(SceneFlowTest, TheEditorButtonOpensTheFlatEditorWithTheMenuMark) {
    LoadMenu();
    Config::SCENES_SWITCH_MARK = 0;
    Click(PanelButton(Splash::kEditor));
    Frames(4);
    EXPECT_EQ(ActiveScene(), Config::SCENE_SKIN_EDIT);
    MainControlLogic* c = editor();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_SPLASH) << "consumed into the same mark";
    ASSERT_NE(c->flatScreen, nullptr);
    EXPECT_NE(c->flatScreen->getPlaneEditTexture2D(), nullptr) << "the flat editor has its skin";
    EXPECT_EQ(UIRoot::inst().layerContent(UILayer::MainPanel)->name(), Config::MAIN_ACTIVITY);
    EXPECT_EQ(c->getGComponentByName(Config::THREE_D_ACTIVITY), nullptr);
}

TEST_F(SceneFlowTest, TheMarketButtonOpensTheMarketWithTheMenuMarkOnceItIsBuilt) {
    LoadMenu();
    Config::SCENES_SWITCH_MARK = 0;
    Click(PanelButton(Splash::kMarket));
    Frames(2);
    EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH) << "no market scene in this build: the menu stays";
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, 0);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), Splash::kMarketNotYet);

    RegisterMarket();
    Click(PanelButton(Splash::kMarket));
    Frames(2);
    EXPECT_EQ(ActiveScene(), Config::SCENE_SKIN_MARKET);
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_SPLASH);
}

// My Skins, feedback and size conversion of the menu window each load the editor with their mark,
// and the editor keeps the mark and opens the window over the flat editor. While the editor has no
// such window yet, the menu stays with a toast and the mark as it was.
TEST_F(SceneFlowTest, TheMenuWindowEntriesOpenTheirWindowInTheEditor) {
    struct Row {
        const char* button;
        int mark;
        const char* window;
    };
    const Row rows[] = {{MenuLogic::kMySkin, Config::OPEN_MY_SKIN, Config::MY_SKINS},
                        {MenuLogic::kFeedback, Config::OPEN_FEEDBACK, Config::FEEDBACK},
                        {MenuLogic::kChangeSize, Config::OPEN_TO_HD, Config::CHANGE_SIZE}};
    // A later start: the first one's tutorial would open over the window.
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        LoadMenu();
        Click(PanelButton(Splash::kMenu));
        ASSERT_EQ(TopName(), Config::MENU);
        Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
        toasts.clear();
        Click(WindowButton(Config::MENU, row.button));
        Frames(4);
        if (MenuLogic::EditorCanOpen(row.window)) {
            EXPECT_EQ(ActiveScene(), Config::SCENE_SKIN_EDIT);
            EXPECT_EQ(Config::SCENES_SWITCH_MARK, row.mark) << "the mark stays set";
            EXPECT_EQ(TopName(), row.window);
        } else {
            EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH);
            EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_SPLASH);
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts.back(), MenuLogic::kNotYet);
            EXPECT_EQ(TopName(), Config::MENU) << "the menu stays open";
        }
    }
}

// Closing the window a menu entry opened in the editor goes back to the menu scene, the mark
// unchanged.
TEST_F(SceneFlowTest, ClosingTheWindowsOfTheMenuEntriesGoesBackToTheMenu) {
    struct Row {
        int mark;
        const char* window;
        const char* close;
    };
    const Row rows[] = {{Config::OPEN_MY_SKIN, Config::MY_SKINS, "closeMySkin"},
                        {Config::OPEN_TO_HD, Config::CHANGE_SIZE, "btnClose"}};
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        ASSERT_TRUE(MenuLogic::EditorCanOpen(row.window));
        MainControlLogic* c = LoadEditor(row.mark);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(TopName(), row.window);
        Click(c->getGComponentByName(row.window)->GetButton(row.close));
        Frames(4);
        EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH);
        EXPECT_EQ(Config::SCENES_SWITCH_MARK, row.mark);
    }
}

// The menu button of each editor screen saves the skin and goes back to the menu scene, the mark
// unchanged.
TEST_F(SceneFlowTest, EveryEditorScreensMenuButtonGoesBackToTheMenu) {
    struct Row {
        const char* label;
        int mark;
        const char* screen;  // the window on top, empty for the flat editor
    };
    const Row rows[] = {{"flat", Config::OPEN_SPLASH, ""},
                        {"3D", Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY},
                        {"body part", Config::OPEN_MODULE_PART_EDIT, Config::THREE_D_PART_ACTIVITY}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_NE(LoadEditor(row.mark), nullptr);
        ASSERT_EQ(TopName(), row.screen);
        std::filesystem::remove(Config::EDIT_SKIN_PATH());
        const int mark = Config::SCENES_SWITCH_MARK;
        Click(EditorButton("btnMenu"));
        Frames(4);
        EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH);
        EXPECT_EQ(Config::SCENES_SWITCH_MARK, mark);
        EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH())) << "the skin is saved first";
        ASSERT_NE(splash(), nullptr);
        EXPECT_EQ(UIRoot::inst().numChildren(), 0) << "no editor window is left over";
    }
}

// The market button of each editor screen marks where the market's back button returns to.
TEST_F(SceneFlowTest, EveryEditorScreensMarketButtonLeavesItsMarkForTheMarket) {
    RegisterMarket();
    struct Row {
        int start;
        int mark;
    };
    const Row rows[] = {{Config::OPEN_SPLASH, Config::OPEN_PLANE_EDIT},
                        {Config::OPEN_MODULE_EDIT, Config::OPEN_MODULE_EDIT},
                        {Config::OPEN_MODULE_PART_EDIT, Config::OPEN_MODULE_PART_EDIT}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mark);
        ASSERT_NE(LoadEditor(row.start), nullptr);
        Click(EditorButton("btnSkinMarket"));
        Frames(2);
        EXPECT_EQ(ActiveScene(), Config::SCENE_SKIN_MARKET);
        EXPECT_EQ(Config::SCENES_SWITCH_MARK, row.mark);
    }
}

// Back from the market (or from editing a market skin) the editor opens the screen its mark
// names and consumes the mark.
TEST_F(SceneFlowTest, TheEditorOpensTheScreenTheMarketsMarkNames) {
    RegisterMarket();
    struct Row {
        int mark;
        const char* screen;
    };
    const Row rows[] = {{Config::OPEN_PLANE_EDIT, ""},
                        {Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY},
                        {Config::OPEN_MODULE_PART_EDIT, Config::THREE_D_PART_ACTIVITY}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mark);
        Load(Config::SCENE_SKIN_MARKET);
        ASSERT_NE(LoadEditor(row.mark), nullptr);
        EXPECT_EQ(TopName(), row.screen);
        EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_SPLASH);
    }
}

// A scene load keeps Config, the preference store, the kept objects and the UI root; the windows
// of the scene left are gone.
TEST_F(SceneFlowTest, SceneLoadsKeepTheSharedStateAndClearTheWindows) {
    LoadMenu();
    InitAppInfoLogic* info = InitAppInfoLogic::Instance();
    Click(PanelButton(Splash::kMenu));
    auto menu = MenuWindow(Config::MENU);
    ASSERT_TRUE(OnRoot(menu));
    Config::CURRENT_SHOW_PLANE_PART = 3;
    PlayerPrefs::SetString("kept", "yes");

    Click(PanelButton(Splash::kEditor));
    Frames(4);
    ASSERT_EQ(ActiveScene(), Config::SCENE_SKIN_EDIT);
    EXPECT_FALSE(menu->isValid()) << "the menu window went with its scene";
    EXPECT_EQ(InitAppInfoLogic::Instance(), info);
    EXPECT_EQ(Config::CURRENT_SHOW_PLANE_PART, 3);
    EXPECT_EQ(PlayerPrefs::GetString("kept"), "yes");
    for (int i = 0; i < UIRoot::inst().numChildren(); ++i)
        EXPECT_NE(UIRoot::inst().GetChildAt(i)->name(), Config::MENU);

    LoadMenu();
    EXPECT_EQ(InitAppInfoLogic::Instance(), info);
    EXPECT_EQ(UIRoot::inst().numChildren(), 0) << "the tutorial windows went with the editor";
    EXPECT_EQ(splash()->getGComponentByName(Config::MENU), nullptr) << "the registry is rebuilt";
}

}  // namespace
