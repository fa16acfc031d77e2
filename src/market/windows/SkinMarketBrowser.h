#pragma once

#include <map>
#include <string>
#include <vector>

#include "market/ListBean.h"
#include "market/windows/SkinStoreItemRenderer.h"
#include "platform/runtime/ObjectRef.h"

class Behaviour;
class DataService;
class MarketAnswer;
class MarketSceneHost;
class UIButton;
class UIComponent;
class UIController;
class UIList;
class UIObject;
class UITextField;

// The market list of the market scene's controller: the categories of Config::GenderList as tabs,
// the skins of the selected category page by page (pull-down reloads, pull-up appends) with the size
// filter and the sort order, every loaded page kept per category with the first visible item of a
// tab that was left, and a click on a skin opening its detail.
//
// The list is a grid whose columns follow the panel's width; the panel's page c3 shows a thin
// progress line while a page is on its way.
class SkinMarketBrowser {
public:
    // Controls of the market panel.
    static constexpr const char* kTypeList = "typeList";
    static constexpr const char* kSkinList = "skinList";
    static constexpr const char* kEmptyText = "emptyText";
    static constexpr const char* kSizeButton = "btnSize";
    static constexpr const char* kSortButton = "btnSort";
    static constexpr const char* kSizeDropDown = "c2";
    static constexpr const char* kSortDropDown = "c1";
    static constexpr const char* kPageLoading = "c3";
    static constexpr const char* kMineCategory = "Mine";
    static constexpr const char* kLogPrefix = "getSkinListInfo ======";

    // The filter values sent as "size" and "order".
    static constexpr const char* SIZE_ALL = "all";
    static constexpr const char* SIZE_64 = "64";
    static constexpr const char* SIZE_128 = "128";
    static constexpr const char* SORT_VIEW = "view";
    static constexpr const char* SORT_TIME = "time";

    // The drop-down options: button, title, value.
    struct Option {
        const char* button;
        const char* title;
        const char* value;
    };
    static const std::vector<Option>& SizeOptions();
    static const std::vector<Option>& SortOptions();

    // Every page loaded so far, the last page requested and the remembered first visible item, per
    // category id.
    std::map<std::string, std::vector<ListBean>> mTotleSkins;
    std::map<std::string, int> mTotlePage;
    std::map<std::string, int> mFirstViewChildIndex;
    std::string mIndexTypeID;
    std::string tableName;
    int mCurrentPage = 1;
    std::string mCurrentSize = SIZE_ALL;
    std::string mCurrentSort = SORT_VIEW;
    std::vector<ListBean> RenderListBeans;
    bool isRefresh = false;

    UIList* typeList = nullptr;
    UIList* skinList = nullptr;
    UITextField* emptyText = nullptr;
    UIController* sizeDropDown = nullptr;
    UIController* sortDropDown = nullptr;
    UIController* pageLoading = nullptr;
    UIButton* sizeButton = nullptr;
    UIButton* sortButton = nullptr;

    SkinMarketBrowser(Behaviour& owner, MarketSceneHost& host);
    ~SkinMarketBrowser();

    // Binds the controls of the market panel and sets the option titles.
    void Bind(UIComponent& panel, DataService* database);
    // Sets up the categories of Config::GenderList and requests the first page of the first one;
    // with none it only shows the empty-market text.
    void initSkinType();
    bool categoriesSetUp() const { return setUp_; }
    // Pages asked for and not answered yet.
    int pagesLoading() const { return pagesLoading_; }
    // Requests page mCurrentPage of the selected category.
    void getSkinListInfo();
    // Page 1 of the selected category, its stored list replaced (a pull-down).
    void refreshSkinList();
    // The next page of the selected category (a pull-up); nothing while a page is on its way.
    void loadNextPage();
    // A click on the tab of that index.
    void selectTab(int index);
    // The options of the drop-downs.
    void chooseSize(const std::string& size);
    void chooseSort(const std::string& order);
    void toggleSizeDropDown();
    void toggleSortDropDown();
    void closeDropDowns();
    void showEmptyText(bool shown);
    // The memory clean-up routine: 0.1 s later the waiting picture requests of items no longer in
    // view are dropped.
    void ToDestoryThis();
    // Drops the waiting picture requests and forgets the panel (the scene ends).
    void Release();

    SkinStoreItemRenderer& items() { return items_; }

private:
    void bindOptions(UIComponent& panel);
    void onAnswer(const std::string& categoryId, int page, int reset, bool replace,
                  const MarketAnswer& answer);
    void showList(const std::vector<ListBean>& skins);
    void rebuildList();
    void onItemClick(UIObject* item);
    void resetAllCategories();
    void setPageLoading(int delta);
    bool isFirstCategory(const std::string& id) const;
    template <class F>
    auto guarded(F f);

    ObjectRef<Behaviour> owner_;
    MarketSceneHost& host_;
    SkinStoreItemRenderer items_{SkinStoreItemRenderer::Cache::ReadAndWrite};
    bool setUp_ = false;
    bool listBound_ = false;
    int pagesLoading_ = 0;
    // Bumped when a category's stored pages are thrown away, so an answer asked for before that is
    // not added to the new list.
    std::map<std::string, int> resets_;
};
