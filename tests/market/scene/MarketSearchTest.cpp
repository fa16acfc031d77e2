/*
 * Checks the market's search window and the keys that close windows or reload the list. The
 * fixture's SetUp opens the search window, and the tests then type, submit, pull the list and
 * compare the shown beans with what the service answers when asked directly. Requests are counted
 * through log lines and messages through the collected toasts, and both counts run on through a
 * whole test. The separate refresh test works on the market list with no window open at first.
 */
#include "MarketSceneFixture.h"
#include "common/ConfigString.h"
#include "market/windows/SearchSkinLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "platform/input/KeyEvent.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"
#include "shell/EditorShortcuts.h"

namespace {

class MarketSearchTest : public MarketSceneFixture {
protected:
    // The base SetUp has to run first, as it prepares what BootAndLoad uses. A failed ASSERT here
    // makes GoogleTest skip the test body, so the tests can use search without a null check.
    void SetUp() override {
        MarketSceneFixture::SetUp();
        BootAndLoad();
        Click(PanelButton("btnSearch"));
        search = LogicOf<SearchSkinLogic>(Config::SEARCH_SKIN);
        ASSERT_NE(search, nullptr);
        ASSERT_EQ(TopName(), Config::SEARCH_SKIN);
    }
    std::vector<std::string> ResultIds() const {
        std::vector<std::string> ids;
        for (const ListBean& bean : search->RenderListBeans) ids.push_back(bean.id);
        return ids;
    }
    // Asks the service without going through the window, which gives the tests an independent
    // expected order and page split. An answer without a list yields an empty result.
    std::vector<std::string> ServiceResults(const std::string& text, int page) {
        const MarketPeer::Json answer =
            peer->Post("getsearchinfo", {{"search", text}, {"ident", "-1"}, {"page", std::to_string(page)}});
        std::vector<std::string> ids;
        if (answer.contains("list"))
            for (const auto& item : answer["list"]) ids.push_back(item.value("id", ""));
        return ids;
    }
    // Counts the log lines written for searches, so a request that was never sent shows as an
    // unchanged number.
    int Searches() const { return LogLines("getSearchSkin ======"); }

    SearchSkinLogic* search = nullptr;
};

TEST_F(MarketSearchTest, AnEmptyInputSendsNothingAndPullsDoNothingBeforeASearch) {
    EXPECT_TRUE(search->emptyText->visible());
    // Three spaces count as empty too, because the input is trimmed before it is used.
    for (const char* input : {"", "   "}) {
        search->inputSearch->SetText(input);
        Click(search->btnOK);
        RunIdle();
    }
    // With no search made yet there is no text to repeat, so neither refreshing nor asking for a
    // further page may send a request.
    search->resultList->onPullDownRelease.Call();
    search->resultList->onPullUpRelease.Call();
    RunIdle();
    EXPECT_EQ(Searches(), 0);
    EXPECT_TRUE(search->mCurrentSearchValue.empty());
}

TEST_F(MarketSearchTest, EnterSearchesAndPagesAppendUntilNoMoreSkins) {
    const std::string ident = peer->NewIdentity();
    // A page holds 20 skins, so 24 uploads give a full first page and a second page of 4.
    for (int i = 0; i < 24; ++i) peer->Upload(ident, "Quokka " + std::to_string(i), CategoryId("Everyday"));
    const auto page1 = ServiceResults("Quokka", 1);
    const auto page2 = ServiceResults("Quokka", 2);
    ASSERT_EQ(page1.size(), 20u);
    ASSERT_EQ(page2.size(), 4u);

    // The blanks around the word are cut off: the value kept for later pages is "Quokka".
    search->inputSearch->SetText("  Quokka ");
    search->inputSearch->onSubmit.Call();
    RunIdle();
    EXPECT_EQ(search->mCurrentSearchValue, "Quokka");
    EXPECT_EQ(ResultIds(), page1);
    EXPECT_FALSE(search->emptyText->visible());
    EXPECT_EQ(search->resultList->numItems(), 20);

    search->resultList->onPullUpRelease.Call();
    RunIdle();
    // The second page is appended to the first in the service's order, giving 20 + 4 = 24 results.
    auto both = page1;
    both.insert(both.end(), page2.begin(), page2.end());
    EXPECT_EQ(ResultIds(), both);
    // The third page is empty: the 24 results stay and the toast tells that there are no more.
    search->resultList->onPullUpRelease.Call();
    RunIdle();
    EXPECT_EQ(ResultIds(), both);
    EXPECT_EQ(Toasts(ConfigString::NO_MORE_INFO), 1);

    // A refresh starts again at page 1 and replaces the list, so the 4 results of page 2 are gone.
    search->OnPullDownToRefresh();
    RunIdle();
    EXPECT_EQ(ResultIds(), page1);
    // Nothing found: the empty text, and the toast.
    search->inputSearch->SetText("no such skin anywhere");
    Click(search->btnOK);
    RunIdle();
    EXPECT_TRUE(ResultIds().empty());
    EXPECT_TRUE(search->emptyText->visible());
    // Toasts add up over the test: one came from the empty third page and one from this search.
    EXPECT_EQ(Toasts(ConfigString::NO_MORE_INFO), 2);
}

TEST_F(MarketSearchTest, AResultOpensTheDetailAndEscapeClosesTheDetailThenTheSearch) {
    search->inputSearch->SetText("Knight");
    Click(search->btnOK);
    RunIdle();
    ASSERT_FALSE(ResultIds().empty());
    UIObject* item = search->resultList->GetItemInView(0);
    ASSERT_NE(item, nullptr);
    search->resultList->onClickItem.Call(item);
    RunIdle();
    ASSERT_EQ(TopName(), Config::SKIN_DETAIL);
    EXPECT_EQ(LogicOf<SkinDetailLogic>(Config::SKIN_DETAIL)->skinDetailID, ResultIds()[0]);
    KeyEvent escape;
    // One press closes one window, the topmost. The first takes away the detail and the second the
    // search below it.
    escape.key = KeyCode::Escape;
    EXPECT_TRUE(EditorShortcuts::HandleKey(escape));
    Frame(0.35);
    EXPECT_EQ(TopName(), Config::SEARCH_SKIN);
    EXPECT_TRUE(EditorShortcuts::HandleKey(escape));
    Frame(0.35);
    EXPECT_EQ(TopName(), "");
}

}  // namespace

namespace {

class MarketRefreshKeyTest : public MarketSceneFixture {};

// HandleKey returns whether it took the key. The test compares that with the number of list
// answers, so a key that is taken without a reload fails as well as one that reloads without being
// taken.
TEST_F(MarketRefreshKeyTest, CtrlRAndF5ReloadTheListOnlyWhileNoWindowIsOverIt) {
    BootAndLoad();
    ShowCategory("Adventure");
    struct Case {
        KeyCode key;
        bool ctrl;
        bool reloads;
    };
    for (const Case& c :
         {Case{KeyCode::R, true, true}, Case{KeyCode::F5, false, true}, Case{KeyCode::R, false, false}}) {
        const int lists = ListAnswers();
        KeyEvent key;
        key.key = c.key;
        key.ctrl = c.ctrl;
        EXPECT_EQ(EditorShortcuts::HandleKey(key), c.reloads);
        RunIdle();
        // Ctrl+R and F5 each add one list answer; a plain R adds none.
        EXPECT_EQ(ListAnswers(), lists + (c.reloads ? 1 : 0));
        Frame(0.35);
    }
    // With the search window on top the same F5 that reloaded before is refused.
    Click(PanelButton("btnSearch"));
    KeyEvent f5;
    f5.key = KeyCode::F5;
    EXPECT_FALSE(EditorShortcuts::HandleKey(f5));
}

}  // namespace
