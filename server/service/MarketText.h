#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text rules of names, titles and searches, on UTF-8.
class MarketText {
public:
    MarketText() = delete;

    // The number of characters, or none when the text is not valid UTF-8.
    static std::optional<int> CharCount(std::string_view text);
    // A control character: C0, DEL or C1. `allowLineBreaks` lets tabs and line breaks through.
    static bool HasControl(std::string_view text, bool allowLineBreaks = false);
    // Blanks (spaces, tabs, line breaks) removed at both ends.
    static std::string Trim(std::string_view text);
    // Lower case for comparing names without regard to case: ASCII, Latin-1, Greek and Cyrillic
    // capitals become small letters; everything else stays as it is. Valid UTF-8 stays valid.
    static std::string Fold(std::string_view text);
    // A whole decimal number of at most nine digits, or none.
    static std::optional<int> SmallNumber(std::string_view text);
    // A whole decimal number (an id) of at most eighteen digits, or none.
    static std::optional<std::int64_t> Id(std::string_view text);
};
