/*
 * Builds the scaled copy of a region table, slot by slot, keeping the names.
 */
#include "engine/SkinPartsTable.h"

SkinPartsTable SkinPartsTable::Scaled(int ratio) const {
    std::array<SkinElement, kSkinPartsCount> scaled{};
    for (std::size_t i = 0; i < kSkinPartsCount; ++i) scaled[i] = elements_[i].Scaled(ratio);
    return SkinPartsTable(scaled);
}
