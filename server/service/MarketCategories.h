#pragma once

#include <span>

#include "service/MarketRecords.h"

// The categories a new store starts with, in display order: "Mine" first, then the sample
// categories, at least one of each skin size.
class MarketCategories {
public:
    MarketCategories() = delete;

    static constexpr const char* kMineName = "Mine";
    static std::span<const MarketCategory> Defaults();
};
