#pragma once

#include <string>
#include <string_view>

// The counters the service sends (downloads, likes, dislikes, collections) and the counter texts the
// detail window shows, read defensively: anything that is not a non-negative whole number (empty,
// negative, a fraction, words, a number too large) counts as 0, so an odd value of a service never
// throws.
class MarketCounter {
public:
    MarketCounter() = delete;

    static constexpr long long kMax = 2147483647;

    static long long Value(std::string_view text);
    // The value as the counter shows it ("0" for anything odd).
    static std::string Text(std::string_view text);
    // One more, or one less but never below 0.
    static std::string Raised(std::string_view text);
    static std::string Lowered(std::string_view text);
};
