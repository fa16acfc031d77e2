/*
 * Runs a paged text search and puts its results in a list. A search, by button or Enter, clears
 * the old results and asks for page 1; pulling up asks for the page after, pulling down starts
 * again at page 1. Answers arrive later and are appended to RenderListBeans, which the list's
 * renderer and the item click read by index. Clearing the results raises generation_, and an
 * answer sent under an older number is dropped.
 */
#include "market/windows/SearchSkinLogic.h"

#include <optional>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "market/InputText.h"
#include "market/MarketAnswer.h"
#include "market/MarketRequests.h"
#include "market/SkinListBean.h"
#include "market/windows/MarketSceneHost.h"
#include "market/windows/SkinDetailLogic.h"
#include "platform/runtime/SafeCall.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"

namespace {
// The name ties the registration in Awake to the delayed call in ToDestoryThis; both must use it.
constexpr const char* kCleanUp = "ToDestoryThis";
constexpr float kCleanUpDelay = 0.1f;
}  // namespace

// The names here are the ones bindControls looks up, so the two change together.
const UIContract& SearchSkinLogic::Contract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::SEARCH_SKIN,
                                     {{"btnClose", UIKind::Button},
                                      {"btnShare", UIKind::Button},
                                      {"btnOK", UIKind::Button},
                                      {"inputSearch", UIKind::Input},
                                      {"resultList", UIKind::List},
                                      {"emptyText", UIKind::Text}}};
    return contract;
}

// The clean-up is registered before any click can ask for it by name.
void SearchSkinLogic::Awake() {
    MarketWindowLogic::Awake();
    RegisterInvokable(kCleanUp, [this] { items_.loader().DropUnwanted(); });
}

void SearchSkinLogic::bindControls() {
    btnClose = Button("btnClose");
    btnShare = Button("btnShare");
    btnOK = Button("btnOK");
    inputSearch = Input("inputSearch");
    resultList = window->GetList("resultList");
    emptyText = Text("emptyText");
    if (MarketSceneHost* scene = market()) items_.SetDataService(scene->GetDataService());
    onClick(btnClose, [this] {
        ToDestoryThis();
        hideWindow();
    });
    onClick(btnShare, [] { CommonUtils::showShareDialog(); });
    onClick(btnOK, [this] { onSearch(); });
    // Enter searches as the button does, with its guard.
    if (inputSearch)
        inputSearch->onSubmit.Add([this] {
            if (btnOK) btnOK->FireClick();
        });
    if (!resultList) return;
    resultList->SetDefaultItem(SkinStoreItemRenderer::ITEM_URL);
    // The index is checked because the list's count and the vector are set in separate steps;
    // clearResults empties the vector first.
    resultList->itemRenderer = [this](int index, UIObject* item) {
        if (index >= 0 && index < static_cast<int>(RenderListBeans.size()))
            items_.Render(*resultList, index, item, RenderListBeans[static_cast<std::size_t>(index)]);
    };
    resultList->onPullDownRelease.Add([this] {
        if (!mCurrentSearchValue.empty()) SafeCall("search pull-down", [this] { OnPullDownToRefresh(); });
    });
    resultList->onPullUpRelease.Add([this] {
        if (!mCurrentSearchValue.empty()) SafeCall("search pull-up", [this] { onPullUp(); });
    });
    resultList->onClickItem.Add([this](UIObject* item) { onItemClick(item); });
}

void SearchSkinLogic::OnDestroy() {
    // The window may be gone already (the scene's controller disposes its windows first): only the
    // waiting pictures are dropped here.
    items_.loader().Clear();
}

void SearchSkinLogic::clearSearchInfo() {
    lookUp();
    mCurrentSearchValue.clear();
    if (inputSearch) inputSearch->SetText("");
    clearResults();
    if (emptyText) emptyText->SetVisible(true);
}

// The generation goes up first, so a page still on its way can't fill the emptied list.
void SearchSkinLogic::clearResults() {
    ++generation_;
    RenderListBeans.clear();
    items_.loader().Clear();
    if (resultList) resultList->SetNumItems(0);
}

// Blank input only forgets the search text, which turns the pull gestures off; the results already
// listed stay.
void SearchSkinLogic::onSearch() {
    const std::string input = inputSearch ? InputText::Trimmed(inputSearch->text()) : std::string();
    if (input.empty()) {
        mCurrentSearchValue.clear();
        return;
    }
    // This comes before getSearchSkin, which captures generation_; raised afterwards, it would
    // make the new search's own answer look old.
    clearResults();
    mCurrentPage = 1;
    mCurrentSearchValue = input;
    getSearchSkin();
}

void SearchSkinLogic::OnPullDownToRefresh() {
    if (mCurrentSearchValue.empty()) return;
    mCurrentPage = 1;
    clearResults();
    getSearchSkin();
}

void SearchSkinLogic::onPullUp() {
    mCurrentPage += 1;
    getSearchSkin();
}

// Nothing is destroyed: after 0.1 s the loader drops the pictures no longer wanted.
void SearchSkinLogic::ToDestoryThis() {
    Invoke(kCleanUp, kCleanUpDelay);
}

void SearchSkinLogic::getSearchSkin() {
    ToDestoryThis();
    if (host) host->showLoading(true);
    // The answer may come after this object is gone, so the callback holds a reference it can test
    // instead of this.
    ObjectRef<SearchSkinLogic> self(this);
    MarketRequests::GetSearchSkin(mCurrentSearchValue, mCurrentPage)
        .Send([self, generation = generation_](const MarketAnswer& answer) {
            if (SearchSkinLogic* logic = self.get())
                SafeCall("search answer", [&] { logic->onAnswer(generation, answer); });
        });
}

void SearchSkinLogic::onAnswer(int generation, const MarketAnswer& answer) {
    const std::optional<SkinListBean> record = answer.Read<SkinListBean>(kLogPrefix);
    if (host) host->hideLoading();
    // Results cleared meanwhile (a new search): this page belongs to the old one.
    if (generation != generation_) return;
    // A failed page leaves the earlier ones listed, and the empty text shows only when there are
    // none.
    if (!record) {
        if (emptyText) emptyText->SetVisible(RenderListBeans.empty());
        return;
    }
    RenderListBeans.insert(RenderListBeans.end(), record->list.begin(), record->list.end());
    if (emptyText) emptyText->SetVisible(RenderListBeans.empty());
    if (resultList) {
        // A later page keeps the reader's place: with item 12 first in view, the list grows and is
        // scrolled back to 12. Page 1 starts at the top.
        const int first = mCurrentPage > 1 ? resultList->GetFirstChildInView() : 0;
        // Waiting pictures are dropped before the count is set, so those the renderer then
        // requests are kept.
        items_.loader().Clear();
        resultList->SetNumItems(static_cast<int>(RenderListBeans.size()));
        if (first > 0) resultList->ScrollToView(first, true);
    }
    // An empty page gives the toast, on page 1 as well, where the empty text shows too.
    if (record->list.empty()) NativeCall::ShowToast(ConfigString::NO_MORE_INFO);
}

void SearchSkinLogic::onItemClick(UIObject* item) {
    if (!resultList || !GuardPasses()) return;
    const int index = resultList->ItemIndexOf(item);
    MarketSceneHost* scene = market();
    // An item that is not in the list, or has no bean behind it, opens nothing.
    if (!scene || index < 0 || index >= static_cast<int>(RenderListBeans.size())) return;
    SafeCall("search item", [&] {
        SkinDetailLogic::Open(*scene, RenderListBeans[static_cast<std::size_t>(index)].id);
        ToDestoryThis();
    });
}
