#pragma once

#include <string>
#include <vector>

#include "market/ListBean.h"
#include "market/windows/MarketWindowLogic.h"
#include "market/windows/SkinStoreItemRenderer.h"
#include "platform/ui/UIContract.h"

class MarketAnswer;
class UIList;

// The market's search window "h_search": a text search over the whole market, page by page, with the
// same list items as the market list (their pictures always from the service, nothing cached). The
// search runs on the OK button and on Enter; pull gestures do nothing until a search has been made.
class SearchSkinLogic : public MarketWindowLogic {
public:
    static constexpr const char* kLogPrefix = "getSearchSkin ======";

    std::string mCurrentSearchValue;
    int mCurrentPage = 1;
    std::vector<ListBean> RenderListBeans;

    UIButton* btnClose = nullptr;
    UIButton* btnShare = nullptr;
    UIButton* btnOK = nullptr;
    UITextInput* inputSearch = nullptr;
    UIList* resultList = nullptr;
    UITextField* emptyText = nullptr;

    SearchSkinLogic() : MarketWindowLogic("h_search") {}

    static const UIContract& Contract();

    // Empties the input, the search text and the results and shows the empty-result text (each only
    // when the window's controls exist).
    void clearSearchInfo();
    // Reloads page 1 of the current search.
    void OnPullDownToRefresh();
    void getSearchSkin();
    void ToDestoryThis();

protected:
    void Awake() override;
    void bindControls() override;
    void OnDestroy() override;

private:
    void onSearch();
    void onPullUp();
    void onItemClick(UIObject* item);
    void onAnswer(int generation, const MarketAnswer& answer);
    void clearResults();

    SkinStoreItemRenderer items_{SkinStoreItemRenderer::Cache::None};
    int generation_ = 0;
};
