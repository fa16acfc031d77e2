/*
 * Keeps the starting categories in one constant table and returns a view of it, which stays valid
 * for the whole run.
 */
#include "service/MarketCategories.h"

#include <array>

namespace {

const std::array<MarketCategory, 7> kDefaults{{
    {1, MarketCategories::kMineName, 64, true},
    {2, "Adventure", 64, false},
    {3, "Everyday", 64, false},
    {4, "Fantasy", 64, false},
    {5, "Sci-Fi", 64, false},
    {6, "HD Heroes", 128, false},
    {7, "HD Style", 128, false},
}};

}  // namespace

std::span<const MarketCategory> MarketCategories::Defaults() {
    return kDefaults;
}
