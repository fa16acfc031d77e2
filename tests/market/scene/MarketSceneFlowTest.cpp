/*
 * Drives the editor, menu and market scenes through clicks and frames, and checks which scene,
 * window and switch mark follow. The mark Config::SCENES_SWITCH_MARK carries the way back: a test
 * sets it before a scene loads, the market button leaves one for the market, and the close button
 * follows it. The rating tests set the stored start count instead, as that decides whether the
 * rating window opens. The last test opens the agreement window from both scenes. Marks and
 * preferences have to be in place before LoadEditor or LoadMarket runs.
 */
#include "MarketSceneFixture.h"
#include "common/MarketPrefs.h"
#include "guides/ScoreWindowLogic.h"
#include "market/MarketScenes.h"
#include "market/windows/EditSkinInfoLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "market/windows/UploadSkinLogic.h"
#include "platform/input/KeyEvent.h"
#include "screens/FlatEditorScreen.h"
#include "screens/ThreeDActivityLogic.h"
#include "shell/EditorShortcuts.h"
#include "shell/MainControlLogic.h"
#include "shell/SplashScene.h"

// How the market is entered and left, and the small windows around it.
namespace {

class MarketSceneFlowTest : public MarketSceneFixture {
protected:
    // Returns null when the loaded scene holds no main activity object, so callers assert the
    // result before using it. The four frames and the longer one that follows let the scene start
    // and its first window open before the object is looked up.
    MainControlLogic* LoadEditor() {
        RegisterScenes();
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        Frames(4);
        Frame(0.3);
        GameObject* go = GameObject::Find(Config::MAIN_ACTIVITY);
        return go ? go->GetComponent<MainControlLogic>() : nullptr;
    }
};

// The market button of each editor screen, and the way back the mark names.
struct EntryCase {
    const char* label;
    int startMark;       // the screen the editor opens on
    const char* window;  // its window; null: the flat editor's main panel
    // Equal to startMark in the three cases below, so the market returns to the screen it was
    // opened from.
    int marketMark;      // the mark the market sees
};

// GoogleTest finds this overload by the argument's type and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.label;
}

class MarketEntryTest : public MarketSceneFlowTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MarketEntryTest, TheMarketButtonOpensTheMarketAndItsCloseButtonReturnsToThatScreen) {
    const EntryCase& c = GetParam();
    Bootstrap();
    // Has to be set before LoadEditor, because the editor picks its opening screen from the mark
    // while it loads.
    Config::SCENES_SWITCH_MARK = c.startMark;
    MainControlLogic* editor = LoadEditor();
    ASSERT_NE(editor, nullptr);
    // The flat editor is no named window, so its button is taken from the main panel of
    // flatScreen.
    UIButton* market = c.window ? editor->getGComponentByName(c.window)->GetButton("btnSkinMarket")
                                : editor->flatScreen->mainActivity->GetButton("btnSkinMarket");
    Click(market);
    Frames(3);
    RunIdle();
    EXPECT_EQ(SceneManager::GetActiveScene().name, Config::SCENE_SKIN_MARKET);
    // The click on the market button leaves this mark behind, and the close button below goes by
    // it.
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, c.marketMark);
    ASSERT_NE(control(), nullptr);
    EXPECT_TRUE(control()->browser.categoriesSetUp());

    Click(PanelButton("btnClose"));
    Frames(4);
    Frame(0.3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, Config::SCENE_SKIN_EDIT);
    // The flat editor has no window on top, so its expected name is empty.
    EXPECT_EQ(TopName(), c.window ? c.window : "");
    // The mark is back at the menu value once the editor has opened its screen, so the old way
    // back is not used a second time.
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_SPLASH);
}

// Tests are named by index because a label such as "body part" holds a space, which GoogleTest
// does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Screens, MarketEntryTest,
    ::testing::Values(EntryCase{"flat", Config::OPEN_PLANE_EDIT, nullptr, Config::OPEN_PLANE_EDIT},
                      EntryCase{"3D", Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY,
                                Config::OPEN_MODULE_EDIT},
                      EntryCase{"body part", Config::OPEN_MODULE_PART_EDIT, Config::THREE_D_PART_ACTIVITY,
                                Config::OPEN_MODULE_PART_EDIT}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::to_string(info.index); });

TEST_F(MarketSceneFlowTest, FromTheMenuMarkTheCloseButtonGoesToTheMenuOrWhereThereIsNoneToTheFlatEditor) {
    for (const bool withMenu : {true, false}) {
        SCOPED_TRACE(withMenu);
        // Each round starts from a reset runtime: the first registers the splash scene, and the
        // second needs it to be absent.
        Runtime::Reset(clock);
        if (withMenu) SplashScene::Register();
        Bootstrap();
        Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
        LoadMarket();
        Click(PanelButton("btnClose"));
        Frames(4);
        EXPECT_EQ(SceneManager::GetActiveScene().name,
                  withMenu ? Config::SCENE_SPLASH : Config::SCENE_SKIN_EDIT);
        if (!withMenu) {
            EXPECT_EQ(TopName(), "");
        }
    }
}

TEST_F(MarketSceneFlowTest, TheRatingWindowOpensOnTheFifthEditorStartOnly) {
    struct Case {
        int startsBefore;
        bool shown;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.startsBefore);
        // The stored number counts the starts before this one. With 4 stored, LoadEditor makes the
        // fifth start and the window opens; 3 leads to the fourth start and 5 to the sixth, and
        // neither shows it.
        PlayerPrefs::SetInt(Config::OPEN_APP_TIMES, c.startsBefore);
        MainControlLogic* editor = LoadEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(TopName() == Config::SCORE_WINDOW, c.shown);
        // The window is not merely hidden on other starts: the editor has no such guide component
        // at all.
        EXPECT_EQ(editor->getGuideGComponent(Config::SCORE_WINDOW) != nullptr, c.shown);
    }
}

// The pair holds the name of the pressed button and whether the store page is expected to open.
class RatingTest : public MarketSceneFlowTest,
                   public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(RatingTest, FourOrFiveStarsOpenTheStorePageOnceAndTheWindowCloses) {
    const auto [button, opens] = GetParam();
    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    // Four earlier starts make the coming one the fifth, which brings up the rating window.
    PlayerPrefs::SetInt(Config::OPEN_APP_TIMES, 4);
    MainControlLogic* editor = LoadEditor();
    ASSERT_EQ(TopName(), Config::SCORE_WINDOW);
    auto window = editor->getGuideGComponent(Config::SCORE_WINDOW);
    Frame();
    window->GetButton(button)->FireClick();
    // Looks at the stars shortly after the press, while the window is still there; the thirty
    // frames further down let it close.
    Frame(0.2);
    if (std::string(button) == "btnStar3") {
        // The stars before the pressed one light up.
        for (const char* star : {"btnStar1", "btnStar2", "btnStar3"})
            EXPECT_TRUE(window->GetButton(star)->selected());
        EXPECT_FALSE(window->GetButton("btnStar4")->selected());
    }
    Frames(30);
    // The handler writes into the local vector opened, so it is removed before that vector goes
    // out of scope.
    Application::SetOpenUrlHandler(nullptr);
    EXPECT_EQ(TopName(), "");
    EXPECT_EQ(editor->getGuideGComponent(Config::SCORE_WINDOW), nullptr);
    // Comparing whole lists also catches a page that opens twice. One or three stars and the close
    // button must leave the list empty.
    EXPECT_EQ(opened, opens ? std::vector<std::string>{Config::SCORE_URL} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stars, RatingTest,
                         ::testing::Values(std::pair{"btnStar1", false}, std::pair{"btnStar3", false},
                                           std::pair{"btnStar4", true}, std::pair{"btnStar5", true},
                                           std::pair{"btnClose", false}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(MarketSceneFlowTest, TheAgreementWindowClosesThroughTheRegistryOfItsScene) {
    Bootstrap();
    // In the editor, from the upload window.
    MainControlLogic* editor = LoadEditor();
    // The upload window takes its skin from here, so this is filled before Open.
    Config::EXPORT_EDIT_SKIN = std::make_shared<Texture2D>(64, 64);
    UploadSkinLogic* upload = UploadSkinLogic::Open(*editor);
    Frame();
    Click(upload->btnAgreement);
    ASSERT_EQ(TopName(), Config::PUBLIC_AGREEMENT);
    EXPECT_NE(editor->getGComponentByName(Config::PUBLIC_AGREEMENT), nullptr);
    Frame();
    // The agreement window has two close buttons. This half presses closeWindow2 and the market
    // half closeWindow, so both are covered.
    Click(editor->getGComponentByName(Config::PUBLIC_AGREEMENT)->GetButton("closeWindow2"));
    EXPECT_EQ(TopName(), Config::EDIT_INFO);

    // In the market, from the edit-information window of an own skin.
    LoadMarket();
    // Uploading under this installation's own identity makes the skin an own one, which the edit
    // button of the detail needs.
    const std::string id = peer->Upload(MarketPrefs::RequestIdent(), "Agreed", CategoryId("Adventure"));
    SkinDetailLogic::Open(*control(), id);
    RunIdle();
    Click(Button(Config::SKIN_DETAIL, "btnEditInfo"));
    Frames(5);
    Click(Button(Config::EDIT_INFO, "btnAgreement"));
    ASSERT_EQ(TopName(), Config::PUBLIC_AGREEMENT);
    EXPECT_NE(Window(Config::PUBLIC_AGREEMENT), nullptr);
    Frame();
    Click(Button(Config::PUBLIC_AGREEMENT, "closeWindow"));
    EXPECT_EQ(TopName(), Config::EDIT_INFO);
}

}  // namespace
