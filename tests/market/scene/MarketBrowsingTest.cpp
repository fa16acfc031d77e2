#include <filesystem>

#include "MarketSceneFixture.h"
#include "common/ConfigString.h"
#include "library/DataService.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"

namespace {

class MarketBrowsingTest : public MarketSceneFixture {
protected:
    // The item of that index in view, as a component.
    static UIComponent* Item(int index) {
        UIList* list = control()->browser.skinList;
        UIObject* item = list ? list->GetItemInView(index) : nullptr;
        return item ? item->asCom() : nullptr;
    }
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
    EXPECT_TRUE(c->browser.RenderListBeans.empty());
    EXPECT_TRUE(EmptyTextShown());
    EXPECT_EQ(Toasts(ConfigString::NO_MORE_INFO), 0);
    EXPECT_EQ(peer->Requests("POST getskinlistnew"), 1);
    EXPECT_EQ(TopName(), "");
}

TEST_F(MarketBrowsingTest, ATabShowsItsFirstPageWithComposedPictures) {
    SkinMarketControlLogic* c = BootAndLoad();
    ASSERT_NE(c, nullptr);
    ShowCategory("Adventure");
    EXPECT_EQ(ShownIds(), peer->ListIds(CategoryId("Adventure"), 1, "all", "view"));
    ASSERT_FALSE(ShownIds().empty());
    EXPECT_FALSE(EmptyTextShown());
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
