/*
 * Drives the market's list in a running scene and compares what it shows with what a second
 * client, the peer, reads from the same market. A test loads the market, picks a tab or fires a
 * list event, lets the scene run until it is idle, and then checks the shown ids, the paging
 * fields and the toasts. Counting list answers and downloaded pictures proves which actions send a
 * request and which are served from stored pages or cached files. The helpers read the current
 * control, so a market has to be loaded before they are used.
 */
#include <filesystem>

#include "MarketSceneFixture.h"
#include "common/ConfigString.h"
#include "library/DataService.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"

namespace {

// The reading helpers answer with null, -1 or false while the list, item or text is not there, so
// they can serve as conditions of RunUntil while the scene is still being built.
class MarketBrowsingTest : public MarketSceneFixture {
protected:
    // The item of that index in view, as a component.
    static UIComponent* Item(int index) {
        // An item outside the view may have no object; it then counts as not there, even if the
        // list holds data for that index.
        UIList* list = control()->browser.skinList;
        UIObject* item = list ? list->GetItemInView(index) : nullptr;
        return item ? item->asCom() : nullptr;
    }
    // -1 stands for "no item or no controller" and cannot be mistaken for a real page of c1. The
    // tests wait for page 1 before they look at a picture.
    static int ItemState(int index) {
        UIComponent* item = Item(index);
        UIController* state = item ? item->GetController("c1") : nullptr;
        return state ? state->selectedIndex() : -1;
    }
    static bool EmptyTextShown() {
        UITextField* text = control()->browser.emptyText;
        return text && text->visible();
    }
    // Uploads `count` skins into a category as another installation.
    void Crowd(const std::string& category, int count) {
        // A fresh identity owns the crowd, so these skins do not turn up in the client's own
        // "Mine".
        const std::string ident = peer->NewIdentity();
        for (int i = 0; i < count; ++i)
            ASSERT_FALSE(peer->Upload(ident, "Crowd " + std::to_string(i), CategoryId(category)).empty());
    }
};

TEST_F(MarketBrowsingTest, TheCategoriesArriveThroughTheBootstrapAndMineEmptyShowsTheEmptyText) {
    // The market is entered before any category is known: it asks the bootstrap itself.
    SkinMarketControlLogic* c = LoadMarket();
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(Config::GenderList.empty());
    UIList* tabs = c->browser.typeList;
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->numItems(), static_cast<int>(Config::GenderList.size()));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    UIObject* firstTab = tabs->GetItemInView(0);
    ASSERT_NE(firstTab, nullptr);
    EXPECT_EQ(firstTab->asButton()->title(), "Mine");
    // "Mine" of a new installation is empty: the empty text, no toast, one page asked for.
    EXPECT_EQ(c->browser.tableName, "Mine");
    // The list data is checked as well as the text, so an empty text shown over leftover items
    // would fail.
    EXPECT_TRUE(c->browser.RenderListBeans.empty());
    EXPECT_TRUE(EmptyTextShown());
    EXPECT_EQ(Toasts(ConfigString::NO_MORE_INFO), 0);
    EXPECT_EQ(ListAnswers(), 1);
    EXPECT_EQ(TopName(), "");
}

TEST_F(MarketBrowsingTest, ATabShowsItsFirstPageWithComposedPictures) {
    SkinMarketControlLogic* c = BootAndLoad();
    ASSERT_NE(c, nullptr);
    ShowCategory("Adventure");
    // "all" and "view" are the filters a tab starts with, so the peer has to ask with the same
    // ones to get the same order.
    EXPECT_EQ(ShownIds(), peer->ListIds(CategoryId("Adventure"), 1, "all", "view"));
    ASSERT_FALSE(ShownIds().empty());
    EXPECT_FALSE(EmptyTextShown());
    // The ids are there before the pictures; the texture is read only once the item has switched
    // to its picture state.
    ASSERT_TRUE(RunUntil([] { return ItemState(0) == 1; }));
    UIComponent* first = Item(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTextField("title")->text(), c->browser.RenderListBeans[0].name);
    EXPECT_EQ(first->GetTextField("sizeText")->text(), "64");
    const auto picture = first->GetLoader("picture")->texture();
    ASSERT_NE(picture, nullptr);
    // The front and back of the character on a 44-unit white square.
    EXPECT_EQ(picture->width(), 44);
    EXPECT_EQ(picture->GetPixel32(0, 0), (Color32{255, 255, 255, 255}));
}

}  // namespace

namespace {

TEST_F(MarketBrowsingTest, PullUpAppendsTheNextPageAndPullDownReplacesTheList) {
    BootAndLoad();
    // A page holds 20 skins, so 25 uploads fill the first and leave at least 5 for the second,
    // whatever samples the category already has. The third page has to be empty, so the category
    // must stay at 40 skins or fewer.
    Crowd("Everyday", 25);
    ShowCategory("Everyday");
    const std::string id = CategoryId("Everyday");
    const auto page1 = peer->ListIds(id, 1, "all", "view");
    const auto page2 = peer->ListIds(id, 2, "all", "view");
    ASSERT_EQ(page1.size(), 20u);
    ASSERT_FALSE(page2.empty());
    EXPECT_EQ(ShownIds(), page1);

    // The release event is fired directly, without a drag; the list must then ask for page 2 and
    // add it.
    control()->browser.skinList->onPullUpRelease.Call();
    RunIdle();
    // The expected list is page 1 followed by page 2, so a replaced list or a wrong order would
    // both fail.
    auto both = page1;
    both.insert(both.end(), page2.begin(), page2.end());
    EXPECT_EQ(ShownIds(), both);
    EXPECT_EQ(control()->browser.skinList->numItems(), static_cast<int>(both.size()));
    // The page number is kept per category id. It is 2 after the second page and 3 after the empty
    // third one.
    EXPECT_EQ(control()->browser.mTotlePage[id], 2);

    // An empty page: the toast, the list as it was, the page number kept raised.
    control()->browser.skinList->onPullUpRelease.Call();
    RunIdle();
    EXPECT_EQ(Toasts(ConfigString::NO_MORE_INFO), 1);
    EXPECT_EQ(ShownIds(), both);
    EXPECT_EQ(control()->browser.mTotlePage[id], 3);

    // Starts over from page 1: the 20 ids of the first page remain and the appended ones are gone.
    control()->browser.skinList->onPullDownRelease.Call();
    RunIdle();
    EXPECT_EQ(ShownIds(), page1);
    EXPECT_EQ(control()->browser.mCurrentPage, 1);
}

TEST_F(MarketBrowsingTest, SizeAndSortOptionsReloadTheListAndTheActiveOptionSendsNothing) {
    BootAndLoad();
    ShowCategory("Adventure");
    const std::string id = CategoryId("Adventure");
    struct Case {
        const char* button;
        const char* size;  // expected filters after the click
        const char* order;
        bool sends;
    };
    // The rows form a chain, each starting from the filters the row before left. The first
    // btnSortTime changes "view" to "time" and sends; the second finds "time" active and sends
    // nothing. A new size keeps the chosen order, so btnSize64 expects "64" with "time".
    const Case cases[] = {
        {"btnSizeAll", "all", "view", false}, {"btnSortView", "all", "view", false},
        {"btnSortTime", "all", "time", true}, {"btnSortTime", "all", "time", false},
        {"btnSize64", "64", "time", true},    {"btnSize128", "128", "time", true},
        {"btnSizeAll", "all", "time", true},  {"btnSortView", "all", "view", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Only the difference is checked, so the answers of earlier rows and of the first load do
        // not count.
        const int before = ListAnswers();
        // The option's name decides which drop-down is opened first: btnSize128 contains "Size",
        // btnSortTime does not.
        UIButton* dropDown =
            PanelButton(std::string(c.button).find("Size") != std::string::npos ? "btnSize" : "btnSort");
        Click(dropDown);
        Click(PanelButton(c.button));
        RunIdle();
        EXPECT_EQ(ListAnswers() - before, c.sends ? 1 : 0);
        EXPECT_EQ(control()->browser.mCurrentSize, c.size);
        EXPECT_EQ(control()->browser.mCurrentSort, c.order);
        EXPECT_EQ(ShownIds(), peer->ListIds(id, 1, c.size, c.order));
        // The drop-downs are closed after a choice.
        EXPECT_EQ(control()->browser.sizeDropDown->selectedIndex(), 0);
        EXPECT_EQ(control()->browser.sortDropDown->selectedIndex(), 0);
    }
    // Adventure takes 64-pixel skins only: the 128 filter found none and said so.
    EXPECT_EQ(Toasts(ConfigString::NO_MORE_INFO), 1);
}

TEST_F(MarketBrowsingTest, ATabShowsItsStoredPagesAgainAtTheFirstItemThatWasVisible) {
    BootAndLoad();
    Crowd("Everyday", 25);
    ShowCategory("Everyday");
    control()->browser.skinList->onPullUpRelease.Call();
    RunIdle();
    const auto everyday = ShownIds();
    // More than one page of 20 must be loaded, or the return to the tab would not prove that the
    // appended pages are kept.
    ASSERT_GT(everyday.size(), 20u);
    control()->browser.skinList->ScrollToView(12, true);
    Settle();
    // The first visible item need not be exactly 12 after the scroll, so the real index is
    // recorded and compared later. At least 10 proves that the list has moved away from the top.
    const int first = control()->browser.skinList->GetFirstChildInView();
    ASSERT_GE(first, 10);

    ShowCategory("Adventure");
    EXPECT_EQ(ShownIds(), peer->ListIds(CategoryId("Adventure"), 1, "all", "view"));
    // Taken after Adventure has loaded, so any further answer would come from the return to
    // Everyday.
    const int requests = ListAnswers();
    ShowCategory("Everyday");
    EXPECT_EQ(ListAnswers(), requests);
    EXPECT_EQ(ShownIds(), everyday);
    EXPECT_EQ(control()->browser.skinList->GetFirstChildInView(), first);
    // The page number comes back with the tab: two pages are shown, so it is 2 again.
    EXPECT_EQ(control()->browser.mCurrentPage, 2);
}

TEST_F(MarketBrowsingTest, APictureIsCachedOnceAndReadFromTheCacheNextTime) {
    SkinMarketControlLogic* c = BootAndLoad();
    ShowCategory("Fantasy");
    // Waits for the first two pictures; the idle run after it lets the remaining ones finish, so
    // that the count taken next is final.
    ASSERT_TRUE(RunUntil([] { return ItemState(0) == 1 && ItemState(1) == 1; }));
    RunIdle();
    const int pictures = RemotePictures();
    ASSERT_GT(pictures, 0);
    const std::string first = c->browser.RenderListBeans[0].id;
    const std::filesystem::path cached = std::filesystem::path(Config::CACHE_IMG_DIR()) / (first + ".png");
    EXPECT_TRUE(std::filesystem::exists(cached));
    ASSERT_TRUE(c->GetDataService()->GetCacheBeanByID(first));
    // The database row must point to the very file that was written, named after the skin's id.
    EXPECT_EQ(c->GetDataService()->GetCacheBeanByID(first)->SkinCachePath, cached.string());
    // Noted before the reload: a file written again with the same content would be noticed only by
    // its time.
    const auto writtenAt = std::filesystem::last_write_time(cached);

    c->browser.skinList->onPullDownRelease.Call();
    RunIdle();
    ASSERT_TRUE(RunUntil([] { return ItemState(0) == 1; }));
    RunIdle();
    // Read from the files: nothing downloaded again, nothing written again, no second row.
    EXPECT_EQ(RemotePictures(), pictures);
    EXPECT_EQ(std::filesystem::last_write_time(cached), writtenAt);
    // Opens the database by itself to look the rows up, apart from the service the market uses.
    DataService rows(DataService::DATABASE_NAME);
    int count = 0;
    // Adds one for each listed skin that has a row; the sum must equal the number of pictures
    // downloaded.
    for (const ListBean& bean : c->browser.RenderListBeans) count += rows.GetCacheBeanByID(bean.id) ? 1 : 0;
    EXPECT_EQ(count, pictures);
}

}  // namespace
