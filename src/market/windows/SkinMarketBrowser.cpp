/*
 * Runs a paged, filtered list of market skins on one panel. Tabs, pulls and filter changes adjust
 * the selected category and page, and getSkinListInfo asks the service when pages are needed;
 * onAnswer appends the page to that category's stored list and updates the grid if its tab is
 * still selected. The grid draws from RenderListBeans, a copy of the selected category's stored
 * pages, so item and bean indexes must match. Bind has to run before initSkinType, which attaches
 * its handlers to the bound lists.
 */
#include "market/windows/SkinMarketBrowser.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "market/GenderListBean.h"
#include "market/MarketAnswer.h"
#include "market/MarketRequests.h"
#include "market/SkinListBean.h"
#include "market/windows/MarketSceneHost.h"
#include "market/windows/MarketWindowLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/SafeCall.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UITextField.h"

namespace {
constexpr const char* kCleanUp = "ToDestoryThis";
constexpr float kCleanUpDelay = 0.1f;

void setPage(UIController* controller, int page) {
    if (controller) controller->SetSelectedIndex(page);
}

// Compares by content and returns a pointer into the given vector, so that vector must outlive the
// result; the option tables are static and do. An unknown value gives null.
const SkinMarketBrowser::Option* optionOf(const std::vector<SkinMarketBrowser::Option>& options,
                                          const std::string& value) {
    for (const auto& option : options)
        if (option.value == value) return &option;
    return nullptr;
}
}  // namespace

const std::vector<SkinMarketBrowser::Option>& SkinMarketBrowser::SizeOptions() {
    static const std::vector<Option> options = {{"btnSizeAll", "All", SIZE_ALL},
                                                {"btnSize64", "64*64", SIZE_64},
                                                {"btnSize128", "128*128", SIZE_128}};
    return options;
}

const std::vector<SkinMarketBrowser::Option>& SkinMarketBrowser::SortOptions() {
    static const std::vector<Option> options = {{"btnSortView", "Pageviews", SORT_VIEW},
                                                {"btnSortTime", "Newest", SORT_TIME}};
    return options;
}

SkinMarketBrowser::SkinMarketBrowser(Behaviour& owner, MarketSceneHost& host) : owner_(&owner), host_(host) {}

SkinMarketBrowser::~SkinMarketBrowser() = default;

// A callback that does nothing once the controller that owns the browser is gone.
template <class F>
auto SkinMarketBrowser::guarded(F f) {
    // The callbacks passed in hold a raw pointer to the browser, and only the owner is checked
    // here. The browser must therefore live as long as its owner.
    return [owner = owner_, f = std::move(f)](auto&&... args) {
        if (owner.get()) f(std::forward<decltype(args)>(args)...);
    };
}

void SkinMarketBrowser::Bind(UIComponent& panel, DataService* database) {
    items_.SetDataService(database);
    typeList = panel.GetList(kTypeList);
    skinList = panel.GetList(kSkinList);
    emptyText = panel.GetTextField(kEmptyText);
    sizeDropDown = panel.GetController(kSizeDropDown);
    sortDropDown = panel.GetController(kSortDropDown);
    pageLoading = panel.GetController(kPageLoading);
    if (skinList) skinList->SetDefaultItem(SkinStoreItemRenderer::ITEM_URL);
    bindOptions(panel);
}

void SkinMarketBrowser::bindOptions(UIComponent& panel) {
    // Pointers to members let one loop wire both drop-downs; a new group needs only another row in
    // the table below.
    struct Group {
        const std::vector<Option>* options;
        const char* dropDownButton;
        UIButton* SkinMarketBrowser::*field;
        void (SkinMarketBrowser::*choose)(const std::string&);
        void (SkinMarketBrowser::*toggle)();
        const std::string* current;
    };
    const Group groups[] = {
        {&SizeOptions(), kSizeButton, &SkinMarketBrowser::sizeButton, &SkinMarketBrowser::chooseSize,
         &SkinMarketBrowser::toggleSizeDropDown, &mCurrentSize},
        {&SortOptions(), kSortButton, &SkinMarketBrowser::sortButton, &SkinMarketBrowser::chooseSort,
         &SkinMarketBrowser::toggleSortDropDown, &mCurrentSort},
    };
    for (const Group& group : groups) {
        for (const Option& option : *group.options) {
            UIButton* button = panel.GetButton(option.button);
            if (!button) continue;
            button->SetTitle(option.title);
            // The handler outlives the local group table, so the member pointer and the value are
            // copied into it rather than referenced.
            button->onClick.Add(guarded([this, choose = group.choose, value = std::string(option.value)] {
                if (!MarketWindowLogic::GuardPasses()) return;
                SafeCall("market filter", [&] { (this->*choose)(value); });
            }));
        }
        if (UIButton* button = panel.GetButton(group.dropDownButton)) {
            // Kept so that chooseSize and chooseSort can retitle the button later. The title set
            // here follows the current value, so binding a panel again shows the filter in force.
            this->*group.field = button;
            if (const Option* shown = optionOf(*group.options, *group.current))
                button->SetTitle(shown->title);
            button->onClick.Add(guarded([this, toggle = group.toggle] { (this->*toggle)(); }));
        }
    }
}

void SkinMarketBrowser::showEmptyText(bool shown) {
    if (emptyText) emptyText->SetVisible(shown);
}

bool SkinMarketBrowser::isFirstCategory(const std::string& id) const {
    return !Config::GenderList.empty() && Config::GenderList.front().id == id;
}

// With no categories setUp_ is not set, so categoriesSetUp() still tells a caller that the set-up
// has yet to happen. Otherwise every category starts with no skins, page 1 and scroll position 0,
// and the first one is requested.
void SkinMarketBrowser::initSkinType() {
    if (Config::GenderList.empty()) {
        showEmptyText(true);
        return;
    }
    setUp_ = true;
    showEmptyText(false);
    for (const GenderListBean& category : Config::GenderList) {
        mTotleSkins[category.id] = {};
        mTotlePage[category.id] = 1;
        mFirstViewChildIndex[category.id] = 0;
    }
    mIndexTypeID = Config::GenderList.front().id;
    tableName = Config::GenderList.front().name;
    mCurrentPage = 1;
    isRefresh = false;
    getSkinListInfo();

    if (typeList) {
        // The renderer owns this copy, so the tab titles do not depend on later changes to the
        // global list.
        const std::vector<GenderListBean> categories = Config::GenderList;
        typeList->itemRenderer = [categories](int index, UIObject* item) {
            if (UIButton* tab = item ? item->asButton() : nullptr;
                tab && index >= 0 && index < static_cast<int>(categories.size()))
                tab->SetTitle(categories[static_cast<std::size_t>(index)].name);
        };
        typeList->SetSelectedIndex(0);
        typeList->SetNumItems(static_cast<int>(categories.size()));
        typeList->onClickItem.Add(guarded([this](UIObject* item) {
            if (typeList) SafeCall("market tab", [&] { selectTab(typeList->ItemIndexOf(item)); });
        }));
    }
    // listBound_ keeps a repeated set-up from adding these handlers again, which would make one
    // pull run its action twice.
    if (skinList && !listBound_) {
        listBound_ = true;
        skinList->itemRenderer = [this](int index, UIObject* item) {
            if (index >= 0 && index < static_cast<int>(RenderListBeans.size()))
                items_.Render(*skinList, index, item, RenderListBeans[static_cast<std::size_t>(index)]);
        };
        skinList->onPullDownRelease.Add(
            guarded([this] { SafeCall("market pull-down", [&] { refreshSkinList(); }); }));
        skinList->onPullUpRelease.Add(
            guarded([this] { SafeCall("market pull-up", [&] { loadNextPage(); }); }));
        skinList->onClickItem.Add(guarded([this](UIObject* item) { onItemClick(item); }));
    }
}

void SkinMarketBrowser::getSkinListInfo() {
    host_.showLoading(true);
    ToDestoryThis();
    // The request's terms are fixed here because the tab, the page and isRefresh can all change
    // before the answer comes. onAnswer compares them with the state at that time.
    const std::string id = mIndexTypeID;
    const int page = mCurrentPage;
    const int reset = resets_[id];
    const bool replace = isRefresh;
    // Counts this request as under way; onAnswer takes it off again.
    setPageLoading(1);
    MarketRequests::GetSkinList(id, page, mCurrentSize, mCurrentSort)
        .Send(guarded([this, id, page, reset, replace](const MarketAnswer& answer) {
            SafeCall("market list answer", [&] { onAnswer(id, page, reset, replace, answer); });
        }));
}

void SkinMarketBrowser::onAnswer(const std::string& id, int page, int reset, bool replace,
                                 const MarketAnswer& answer) {
    // Done before any early return, so failed and outdated answers are counted off too. Otherwise
    // the progress line would stay and loadNextPage would refuse every further pull.
    setPageLoading(-1);
    const std::optional<SkinListBean> record = answer.Read<SkinListBean>(kLogPrefix);
    const bool current = id == mIndexTypeID;
    // Pages thrown away meanwhile (a pull-down, a filter): this answer belongs to the old list.
    if (resets_[id] != reset) {
        // For example, a request sent at reset 0 is dropped when a pull-down has raised the
        // category's counter to 1, while the request sent by that pull-down carries 1 and is
        // accepted.
        host_.hideLoading();
        return;
    }
    std::vector<ListBean>& stored = mTotleSkins[id];
    // An unreadable answer adds nothing; the selected tab is redrawn from the pages it already
    // holds.
    if (!record) {
        if (current) showList(stored);
        host_.hideLoading();
        return;
    }
    stored.insert(stored.end(), record->list.begin(), record->list.end());
    // Only the opening page of the first category is saved, as the raw answer text.
    if (isFirstCategory(id) && page == 1) PlayerPrefs::SetString(Config::SKIN_MARKET_LIST, answer.text());
    // The page of a tab that was left is already stored, so selectTab can show it without a new
    // request.
    if (!current) {
        host_.hideLoading();
        return;
    }
    RenderListBeans = stored;
    Debug::Log("RenderListBeans.Count === " + std::to_string(RenderListBeans.size()));
    showEmptyText(RenderListBeans.empty());
    // The Mine category is rebuilt even for an empty page, so a list that has lost its last skin
    // is drawn empty.
    if (!record->list.empty() || tableName == kMineCategory) {
        // rebuildList reads isRefresh, which another action may have changed since; the request's
        // own value decides whether the scroll position is kept.
        isRefresh = replace;
        rebuildList();
        if (replace && !RenderListBeans.empty() && skinList) skinList->ScrollToView(0, true);
    } else {
        NativeCall::ShowToast(ConfigString::NO_MORE_INFO);
    }
    host_.hideLoading();
}

void SkinMarketBrowser::showList(const std::vector<ListBean>& skins) {
    RenderListBeans = skins;
    showEmptyText(RenderListBeans.empty());
    rebuildList();
}

void SkinMarketBrowser::rebuildList() {
    if (!skinList) return;
    // Appending a page keeps the items in view where they were.
    const int first = isRefresh ? 0 : skinList->GetFirstChildInView();
    // Waiting picture requests belong to the old rendering; drawing the items again asks for the
    // pictures they need.
    items_.loader().Clear();
    skinList->SetNumItems(static_cast<int>(RenderListBeans.size()));
    if (first > 0) skinList->ScrollToView(first, true);
}

void SkinMarketBrowser::refreshSkinList() {
    mCurrentPage = 1;
    mTotlePage[mIndexTypeID] = 1;
    mTotleSkins[mIndexTypeID] = {};
    // Makes any answer still on its way for this category outdated, so the old page cannot be
    // appended to the emptied list.
    ++resets_[mIndexTypeID];
    isRefresh = true;
    getSkinListInfo();
}

void SkinMarketBrowser::loadNextPage() {
    // Scrolling into the end and pulling past it in one gesture asks once.
    if (pagesLoading_ > 0) return;
    // The number is also stored per category, so a tab left at page 3 resumes there and its next
    // pull-up asks for page 4.
    mCurrentPage += 1;
    mTotlePage[mIndexTypeID] = mCurrentPage;
    isRefresh = false;
    getSkinListInfo();
}

void SkinMarketBrowser::selectTab(int index) {
    if (index < 0 || index >= static_cast<int>(Config::GenderList.size()) || !skinList) return;
    // The position has to be read before the list is emptied below. An empty list has none worth
    // keeping, so the earlier value stays.
    if (skinList->numItems() > 0) mFirstViewChildIndex[mIndexTypeID] = skinList->GetFirstChildInView();
    items_.loader().Clear();
    skinList->SetNumItems(0);
    const GenderListBean& category = Config::GenderList[static_cast<std::size_t>(index)];
    mIndexTypeID = category.id;
    tableName = category.name;
    // The count check makes a category without an entry start at page 1; the map's subscript alone
    // would create a 0.
    mCurrentPage = mTotlePage.count(category.id) ? mTotlePage[category.id] : 1;
    const std::vector<ListBean>& stored = mTotleSkins[category.id];
    // A category with stored pages is shown at its remembered position without asking the service;
    // only the clean-up of unwanted picture requests is scheduled.
    if (!stored.empty()) {
        RenderListBeans = stored;
        skinList->SetNumItems(static_cast<int>(RenderListBeans.size()));
        showEmptyText(false);
        skinList->ScrollToView(mFirstViewChildIndex[category.id], true);
        ToDestoryThis();
        return;
    }
    RenderListBeans.clear();
    isRefresh = false;
    if (skinList->numItems() > 0) skinList->ScrollToView(0, true);
    getSkinListInfo();
}

// A filter applies to all tabs, so every category loses its pages and has its counter raised,
// which also shuts out answers made under the old filter. Only the selected tab is requested now;
// the others are asked for when selected, since their stored lists are empty.
void SkinMarketBrowser::resetAllCategories() {
    for (const GenderListBean& category : Config::GenderList) {
        mTotleSkins[category.id] = {};
        mTotlePage[category.id] = 1;
        mFirstViewChildIndex[category.id] = 0;
        ++resets_[category.id];
    }
    mCurrentPage = 1;
    isRefresh = true;
    getSkinListInfo();
}

void SkinMarketBrowser::chooseSize(const std::string& size) {
    // The drop-down closes even when the current size is picked again, but only a real change
    // discards the loaded pages.
    setPage(sizeDropDown, 0);
    if (mCurrentSize == size) return;
    mCurrentSize = size;
    if (const Option* option = optionOf(SizeOptions(), size); option && sizeButton)
        sizeButton->SetTitle(option->title);
    resetAllCategories();
}

void SkinMarketBrowser::chooseSort(const std::string& order) {
    setPage(sortDropDown, 0);
    if (mCurrentSort == order) return;
    mCurrentSort = order;
    if (const Option* option = optionOf(SortOptions(), order); option && sortButton)
        sortButton->SetTitle(option->title);
    resetAllCategories();
}

void SkinMarketBrowser::toggleSizeDropDown() {
    // Page 1 of the controller is the open state and page 0 the closed one. Opening one drop-down
    // closes the other, so the two never stay open together.
    const bool open = sizeDropDown && sizeDropDown->selectedIndex() == 1;
    setPage(sizeDropDown, open ? 0 : 1);
    setPage(sortDropDown, 0);
}

void SkinMarketBrowser::toggleSortDropDown() {
    const bool open = sortDropDown && sortDropDown->selectedIndex() == 1;
    setPage(sortDropDown, open ? 0 : 1);
    setPage(sizeDropDown, 0);
}

void SkinMarketBrowser::closeDropDowns() {
    setPage(sizeDropDown, 0);
    setPage(sortDropDown, 0);
}

void SkinMarketBrowser::onItemClick(UIObject* item) {
    if (!skinList || !MarketWindowLogic::GuardPasses()) return;
    const int index = skinList->ItemIndexOf(item);
    // Rejects an item that is not in the list or has no bean behind it, which would read outside
    // RenderListBeans.
    if (index < 0 || index >= static_cast<int>(RenderListBeans.size())) return;
    SafeCall("market item", [&] {
        SkinDetailLogic::Open(host_, RenderListBeans[static_cast<std::size_t>(index)].id);
        closeDropDowns();
    });
}

void SkinMarketBrowser::setPageLoading(int delta) {
    // A count rather than a flag, because requests can overlap: with two under way, the first
    // answer lowers it from 2 to 1 and the progress line stays until the second. It is held at 0
    // or above.
    pagesLoading_ = std::max(0, pagesLoading_ + delta);
    setPage(pageLoading, pagesLoading_ > 0 ? 1 : 0);
}

void SkinMarketBrowser::ToDestoryThis() {
    // Scheduled on the owner, so nothing is arranged once the owner is gone.
    if (Behaviour* owner = owner_.get())
        owner->Invoke(kCleanUp, kCleanUpDelay, [this] { items_.loader().DropUnwanted(); });
}

// The renderers are detached while the list pointers are still set. The skin list's renderer
// captures the browser without the owner check, so it must not stay on a list that outlives the
// browser. The cleared pointers then turn the null-checked control updates into no-ops.
void SkinMarketBrowser::Release() {
    items_.loader().Clear();
    if (skinList) skinList->itemRenderer = nullptr;
    if (typeList) typeList->itemRenderer = nullptr;
    typeList = nullptr;
    skinList = nullptr;
    emptyText = nullptr;
    sizeDropDown = sortDropDown = pageLoading = nullptr;
    sizeButton = sortButton = nullptr;
}
