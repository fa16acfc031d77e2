/*
 * Checks on a fake clock which page of the loading window each call selects, when its spinner
 * moves and stops, and what becomes of a call made too early. Show opens the window through a
 * scene host and keeps it in `loading`, which the other helpers read, so it has to come first in a
 * test that looks at the window. After that Frame and Run move time by hand: one frame starts the
 * behaviour, and later ones carry the spinner through its delay and its turns.
 */
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITransition.h"
#include "shell/LoadingLogic.h"

namespace {

class LoadingLogicTest : public SettingsFixture {
protected:
    // The loading window made and registered by `host`, shown, its behaviour not started yet.
    LoadingLogic* Show(TestSceneHost& host) {
        auto [window, logic] = OpenWindow<LoadingLogic>(host, Config::LOADING);
        loading = window;
        return logic;
    }
    UITransition* Spin(const char* name) { return loading->GetTransition(name); }
    bool Visible(const char* name) { return loading->GetChild(name)->visible(); }

    // Null until Show has run; Spin and Visible use it without a check.
    std::shared_ptr<UIComponent> loading;
};

TEST_F(LoadingLogicTest, ContractHoldsInThePackage) {
    EXPECT_EQ(CheckContract(LoadingLogic::Contract()), std::vector<std::string>{});
}

TEST_F(LoadingLogicTest, EachCallSelectsItsPageAndSpinsAfterOneSecond) {
    struct Case {
        bool uploading;
        int page;
        const char* spin;
        const char* still;
        const char* spinner;
        const char* text;
    };
    TestSceneHost* host = MakeController();
    LoadingLogic* logic = Show(*host);
    // This frame starts the behaviour. Without it the first call would wait for a retry and the
    // page check right after the call would fail.
    Frame(0.02);
    ASSERT_TRUE(logic->started());
    // The third case repeats the first, so the way back from uploading is covered too, with a
    // spinner that has already run once.
    for (const Case& c :
         std::vector<Case>{{false, 0, "t_Loading", "t_Uploading", "loadingSpinner", "Loading\u2026"},
                           {true, 1, "t_Uploading", "t_Loading", "uploadingSpinner", "Uploading\u2026"},
                           {false, 0, "t_Loading", "t_Uploading", "loadingSpinner", "Loading\u2026"}}) {
        SCOPED_TRACE(c.spin);
        c.uploading ? logic->showUploading() : logic->showLoading();
        EXPECT_EQ(loading->GetController("c1")->selectedIndex(), c.page);
        EXPECT_TRUE(Visible(c.spinner));
        ASSERT_NE(loading->GetTextField("loadingText"), nullptr);
        EXPECT_EQ(loading->GetTextField("loadingText")->text(), c.text);
        EXPECT_TRUE(Spin(c.spin)->autoPlay());
        EXPECT_FALSE(Spin(c.still)->playing());
        // 18 frames of 0.05 s, which ends inside the one-second delay.
        Run(0.9);
        EXPECT_DOUBLE_EQ(Spin(c.spin)->progress(), 0.0) << "no motion in the first second";
        Run(0.6);  // 1.5 s: half a turn
        // 1.5 s less the 1 s delay leaves 0.5 s, half of a one-second turn. The tolerance of 0.06
        // is a little more than one frame of 0.05 s.
        EXPECT_NEAR(Spin(c.spin)->progress(), 0.5, 0.06);
    }
}

TEST_F(LoadingLogicTest, SpinsThirtyTurnsThenStops) {
    TestSceneHost* host = MakeController();
    LoadingLogic* logic = Show(*host);
    Frame(0.02);
    logic->showLoading();
    // The 1 s delay and 29.5 turns of one second end half a turn before the stop. The next second
    // reaches 31.5 s, past the end of the thirtieth turn at 31 s.
    Run(1.0 + 29.5, 0.25);
    EXPECT_TRUE(Spin("t_Loading")->playing());
    Run(1.0, 0.25);
    EXPECT_FALSE(Spin("t_Loading")->playing());
}

TEST_F(LoadingLogicTest, ACallBeforeTheStartIsRetriedUntilItHasStarted) {
    TestSceneHost* host = MakeController();
    LoadingLogic* logic = Show(*host);
    logic->showUploading();  // same frame as the window was made: not started
    EXPECT_FALSE(logic->started());
    EXPECT_EQ(loading->GetController("c1")->selectedIndex(), 0);
    Frame(0.05);  // starts
    EXPECT_TRUE(logic->started());
    EXPECT_EQ(loading->GetController("c1")->selectedIndex(), 0);
    Frame(0.05);  // 0.1 s: the retry
    EXPECT_EQ(loading->GetController("c1")->selectedIndex(), 1);
    EXPECT_TRUE(Spin("t_Uploading")->autoPlay());
}

TEST_F(LoadingLogicTest, TakenOffTheRootTheSpinnerStops) {
    TestSceneHost* host = MakeController();
    LoadingLogic* logic = Show(*host);
    Frame(0.02);
    logic->showLoading();
    Run(1.2);
    ASSERT_TRUE(Spin("t_Loading")->playing());
    // This takes the window off the root while the registry and `loading` still hold it, so the
    // same window can be shown again below.
    host->HideGComponent(loading.get());
    Frame(0.05);
    EXPECT_FALSE(Spin("t_Loading")->playing());
    EXPECT_FALSE(UIRoot::inst().busy());

    // Shown and called again, it spins again.
    host->ShowGComponent(loading);
    logic->showLoading();
    Run(1.2);
    EXPECT_TRUE(Spin("t_Loading")->playing());
}

TEST_F(LoadingLogicTest, FindsItsWindowInTheMarketControllerWithoutAnEditor) {
    // The controller object gets the market scene's name and no editor controller is made, so the
    // lookup of the editor has to give null without stopping the window from working.
    TestSceneHost* market = MakeController(Config::SKIN_MARKET_ACTIVITY);
    LoadingLogic* logic = Show(*market);
    Frame(0.02);
    EXPECT_EQ(logic->SkinMarket, market->gameObject());
    EXPECT_EQ(logic->MainActivity, nullptr);
    EXPECT_EQ(logic->Loading, loading.get());
    logic->showUploading();
    EXPECT_EQ(loading->GetController("c1")->selectedIndex(), 1);
}

}  // namespace
