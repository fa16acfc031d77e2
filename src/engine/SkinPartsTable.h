/*
 * Holds the face rectangles in a fixed array indexed by face value, so a lookup is one array read
 * and iteration runs in face order.
 */
#pragma once

#include <array>

#include "engine/SkinElement.h"
#include "engine/SkinParts.h"

// A region table: exactly one rectangle for each of the 36 faces.
class SkinPartsTable {
public:
    constexpr SkinPartsTable() = default;
    explicit constexpr SkinPartsTable(const std::array<SkinElement, kSkinPartsCount>& elements)
        : elements_(elements) {}

    constexpr const SkinElement& operator[](SkinParts part) const { return elements_[ToIndex(part)]; }
    // Like operator[], this does no range check: part must be one of the 36 values.
    constexpr const SkinElement& at(SkinParts part) const { return elements_[ToIndex(part)]; }
    constexpr std::size_t size() const { return elements_.size(); }
    constexpr auto begin() const { return elements_.begin(); }
    constexpr auto end() const { return elements_.end(); }

    // Every rectangle multiplied by ratio.
    SkinPartsTable Scaled(int ratio) const;

    // Names count too, not just the rectangles.
    friend constexpr bool operator==(const SkinPartsTable&, const SkinPartsTable&) = default;

private:
    std::array<SkinElement, kSkinPartsCount> elements_{};
};
