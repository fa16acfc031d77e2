/*
 * Turns the market's categories into lists for drop-downs and translates between size texts,
 * widths and ids. It keeps no state of its own: ForWidth and NameOf read Config::GenderList at
 * each call, and find nothing while it is empty.
 */
#include "market/windows/MarketCategoryChoices.h"

#include "common/Config.h"
#include "market/GenderListBean.h"
#include "market/windows/SkinMarketBrowser.h"

namespace {
const char* sizeText(int width) {
    if (width == 64) return "64*64";
    if (width == 128) return "128*128";
    return nullptr;
}
}  // namespace

MarketCategoryChoices::Choices MarketCategoryChoices::ForWidth(int skinWidth) {
    Choices choices;
    const char* size = sizeText(skinWidth);
    // A null size text marks an unsupported width, for which both lists stay empty.
    if (!size) return choices;
    for (const GenderListBean& category : Config::GenderList) {
        if (category.name == SkinMarketBrowser::kMineCategory || category.size != size) continue;
        // Names and values grow together, so one index means the same category in both lists; skip
        // a category before either push.
        choices.names.push_back(category.name);
        choices.values.push_back(category.id);
    }
    return choices;
}

int MarketCategoryChoices::WidthOfSize(const std::string& size) {
    return size == "128*128" ? 128 : 64;
}

MarketCategoryChoices::Choices MarketCategoryChoices::Visibility() {
    return {{"Public", "Private"}, {"1", "0"}};
}

std::string MarketCategoryChoices::NameOf(const std::string& categoryId) {
    for (const GenderListBean& category : Config::GenderList)
        if (category.id == categoryId) return category.name;
    return {};
}
