/*
 * Breaks the market service in the middle of a normal session and checks that windows keep their
 * content. Each test first loads what it needs from the working service, then calls BreakService,
 * triggers one more request and lets Fail run it to its end. ExpectFailureShown then looks for the
 * single failure toast and for the overlay being gone. The tests run twice, against an address
 * where nothing listens and against a server that answers after the request has given up. Order
 * matters: anything that needs an answer must come before BreakService.
 */
#include "../../platform/web/LocalServer.h"
#include "MarketSceneFixture.h"
#include "common/ConfigString.h"
#include "common/MarketPrefs.h"
#include "market/windows/ConfirmDelSkinLogic.h"
#include "market/windows/EditSkinInfoLogic.h"
#include "market/windows/FeedbackLogic.h"
#include "market/windows/SearchSkinLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "market/windows/UploadSkinLogic.h"
#include "platform/ui/UITextInput.h"
#include "shell/MainControlLogic.h"

// A service that is gone, or that answers too late: every window says so in its toast, takes the
// loading overlay off and keeps what it showed.
namespace {

// Dead refuses the connection; Slow accepts it and answers after the timeout.
enum class Trouble { Dead, Slow };

class MarketTroubleTest : public MarketSceneFixture, public ::testing::WithParamInterface<Trouble> {
protected:
    // The gates open first so that a handler still waiting in Slow can return. Otherwise stopping
    // the server could be held up by that handler for as long as its wait of five seconds lasts.
    void TearDown() override {
        gates.OpenAll();
        slow.Stop();
        MarketSceneFixture::TearDown();
    }
    // From now on the market is unreachable or slower than the requests wait.
    void BreakService() {
        if (GetParam() == Trouble::Dead) {
            // A server is started and stopped just to obtain an address with a port on which
            // nothing listens any more.
            LocalServer gone;
            gone.Start();
            const std::string base = gone.url(Config::HOST_PATH);
            gone.Stop();
            Config::HOST = base;
            return;
        }
        slow.http().Post(std::string(Config::HOST_PATH) + R"(([a-z]+))", [this](const httplib::Request&,
                                                                                httplib::Response& res) {
            // Nothing opens this gate during a test, only OpenAll in TearDown, so the handler
            // waits up to five seconds while the client gives up after 300 milliseconds.
            gates.Wait("never", std::chrono::seconds(5));
            // The late answer is a valid success. If a request did wait for it, no failure toast
            // would come and the test would notice.
            res.set_content(R"({"error_code":"200","error_msg":"late","list":[]})", "application/json");
        });
        slow.Start();
        Config::HOST = slow.url(Config::HOST_PATH);
        NetWorkUtil::Instance()->SetTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
    }
    // The toast of a failed request came once, and no loading overlay is left.
    void ExpectFailureShown(SceneWindowHost& host) {
        EXPECT_EQ(Toasts(ConfigString::GET_NET_INFO_FAIL), 1);
        const auto loading = host.getGComponentByName(Config::LOADING);
        ASSERT_NE(loading, nullptr);
        // The overlay stays registered with its host when it is hidden; index -1 means that it is
        // no longer among the children of the UI root.
        EXPECT_EQ(UIRoot::inst().GetChildIndex(loading.get()), -1);
    }
    // The mark is set before the scene loads, since it chooses the screen or window the editor
    // opens with.
    MainControlLogic* LoadEditor(int mark) {
        RegisterScenes();
        Config::SCENES_SWITCH_MARK = mark;
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        Frames(4);
        Frame(0.3);
        return GameObject::Find(Config::MAIN_ACTIVITY)->GetComponent<MainControlLogic>();
    }
    // Lets the request run to its failure, then drops every NO_MORE_INFO toast from the collected
    // ones. The erase is needed because std::remove only moves the kept toasts to the front.
    void Fail() {
        RunIdle();
        toasts.erase(std::remove(toasts.begin(), toasts.end(), std::string(ConfigString::NO_MORE_INFO)),
                     toasts.end());
    }

    LocalServer slow;
    Gates gates;
};

TEST_P(MarketTroubleTest, TheListKeepsItsPages) {
    BootAndLoad();
    ShowCategory("Adventure");
    const auto shown = ShownIds();
    BreakService();
    // Asks for the next page. As the request fails, nothing may be appended and nothing already
    // shown may be cleared.
    control()->browser.skinList->onPullUpRelease.Call();
    Fail();
    ExpectFailureShown(*control());
    EXPECT_EQ(ShownIds(), shown);
    EXPECT_EQ(control()->browser.skinList->numItems(), static_cast<int>(shown.size()));
}

TEST_P(MarketTroubleTest, TheSearchKeepsItsResultsAndInput) {
    BootAndLoad();
    Click(PanelButton("btnSearch"));
    auto* search = LogicOf<SearchSkinLogic>(Config::SEARCH_SKIN);
    search->inputSearch->SetText("Knight");
    Click(search->btnOK);
    RunIdle();
    // Counted while the service still works, and required to be above zero, as keeping an empty
    // list would prove nothing.
    const std::size_t results = search->RenderListBeans.size();
    ASSERT_GT(results, 0u);
    BreakService();
    search->resultList->onPullUpRelease.Call();
    Fail();
    ExpectFailureShown(*control());
    EXPECT_EQ(search->RenderListBeans.size(), results);
    EXPECT_EQ(search->inputSearch->text(), "Knight");
    EXPECT_EQ(TopName(), Config::SEARCH_SKIN);
}

TEST_P(MarketTroubleTest, TheDetailShowsTheCachedPictureIgnoresReactionsAndKeepsTheReport) {
    BootAndLoad();
    ShowCategory("Adventure");
    const auto skins = ShownIds();
    // The first skin is opened and liked while the service works. The second is opened after the
    // break in the same window, so detail stays the pointer to use for both.
    SkinDetailLogic* detail = SkinDetailLogic::Open(*control(), skins[0]);
    RunIdle();
    Click(detail->btnLike);
    BreakService();
    SkinDetailLogic::Open(*control(), skins[1]);
    Fail();
    ExpectFailureShown(*control());
    EXPECT_EQ(TopName(), Config::SKIN_DETAIL);
    // With no answer the detail falls back to the cached bean, and without the service's word on
    // ownership the owner's buttons stay hidden.
    EXPECT_TRUE(detail->isCacheInfo);
    EXPECT_FALSE(detail->ownerButtonsShown());
    // The second skin's picture was cached by the list: the model shows it.
    ASSERT_TRUE(control()->GetDataService()->GetCacheBeanByID(skins[1]));
    ASSERT_NE(control()->getDetailTexture2D(), nullptr);
    // Collecting is ignored while only cached information is shown: the button does not stay
    // selected and the skin does not enter My Skins.
    Click(detail->btnCollect);
    EXPECT_FALSE(detail->btnCollect->selected());
    EXPECT_FALSE(control()->GetDataService()->ContainsMySkinBean(skins[1]));
    // The like of the first skin did not reach the service: it waits for the next request.
    const auto pending = MarketPrefs::PendingReports();
    // One report, not two: the like of the first skin is kept, and the ignored collect on the
    // second leaves none.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, skins[0]);
    EXPECT_EQ(pending[0].like_count, 1);
}

TEST_P(MarketTroubleTest, TheUploadWindowStaysWithItsName) {
    Bootstrap();
    MainControlLogic* editor = LoadEditor(Config::OPEN_PLANE_EDIT);
    Config::EXPORT_EDIT_SKIN = std::make_shared<Texture2D>(64, 64);
    UploadSkinLogic* upload = UploadSkinLogic::Open(*editor);
    // The window's controls become usable after about a second, so sixty frames pass before the
    // name is typed and OK is pressed.
    Frames(60);
    upload->inputName->SetText("Kept Name");
    BreakService();
    Click(upload->btnOK);
    Fail();
    ExpectFailureShown(*editor);
    EXPECT_EQ(TopName(), Config::EDIT_INFO);
    EXPECT_EQ(upload->inputName->text(), "Kept Name");
}

TEST_P(MarketTroubleTest, TheEditAndDeleteWindowsStay) {
    BootAndLoad();
    // The skin has to belong to this installation, or the detail would not offer its edit and
    // delete buttons.
    const std::string id = peer->Upload(MarketPrefs::RequestIdent(), "Owned", CategoryId("Adventure"));
    SkinDetailLogic* detail = SkinDetailLogic::Open(*control(), id);
    RunIdle();
    Click(detail->btnEditInfo);
    Frames(60);
    auto* edit = LogicOf<EditSkinInfoLogic>(Config::EDIT_INFO);
    edit->inputName->SetText("Renamed");
    BreakService();
    Click(edit->btnOK);
    Fail();
    EXPECT_EQ(Toasts(ConfigString::GET_NET_INFO_FAIL), 1);
    EXPECT_EQ(TopName(), Config::EDIT_INFO);
    EXPECT_EQ(edit->inputName->text(), "Renamed");
    // Closes the edit window so that the detail below can be used for the delete half. The service
    // stays broken.
    Click(edit->btnCancel);
    Frames(20);

    Click(detail->btnDelete);
    auto* confirm = LogicOf<ConfirmDelSkinLogic>(Config::TIPS_WINDOW);
    Click(confirm->btnOK);
    Fail();
    // The second failure adds to the first, so the count is 2. ExpectFailureShown expects exactly
    // 1 and does not fit here, which is why the overlay is checked by hand.
    EXPECT_EQ(Toasts(ConfigString::GET_NET_INFO_FAIL), 2);
    EXPECT_EQ(TopName(), Config::TIPS_WINDOW);
    // The detail must still be in the UI root under the confirm window, because the skin was not
    // deleted.
    EXPECT_NE(UIRoot::inst().GetChildIndex(detail->window), -1);
    EXPECT_EQ(UIRoot::inst().GetChildIndex(control()->getGComponentByName(Config::LOADING).get()), -1);
}

TEST_P(MarketTroubleTest, TheFeedbackWindowKeepsItsInputs) {
    // This mark makes the editor open with the feedback window, so no button has to be pressed to
    // reach it.
    MainControlLogic* editor = LoadEditor(Config::OPEN_FEEDBACK);
    auto* feedback =
        editor->getGComponentByName(Config::FEEDBACK)->gameObject()->GetComponent<FeedbackLogic>();
    feedback->inputEmail->SetText("me@example.org");
    feedback->inputTitle->SetText("Title");
    feedback->inputContent->SetText("Text");
    BreakService();
    Click(feedback->window->GetButton("btnSend"));
    Fail();
    ExpectFailureShown(*editor);
    EXPECT_EQ(TopName(), Config::FEEDBACK);
    EXPECT_EQ(feedback->inputContent->text(), "Text");
}

INSTANTIATE_TEST_SUITE_P(Services, MarketTroubleTest, ::testing::Values(Trouble::Dead, Trouble::Slow),
                         [](const auto& info) { return info.param == Trouble::Dead ? "Dead" : "Slow"; });

}  // namespace
