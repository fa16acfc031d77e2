/*
 * Reads counter texts as numbers and steps them by one within 0 and kMax.
 */
#include "market/MarketCounter.h"

long long MarketCounter::Value(std::string_view text) {
    // Ten digits are enough for kMax, and even 9999999999 cannot overflow the sum; 2147483648
    // passes here but becomes 0 below.
    if (text.empty() || text.size() > 10) return 0;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value > kMax ? 0 : value;
}

std::string MarketCounter::Text(std::string_view text) {
    return std::to_string(Value(text));
}

std::string MarketCounter::Raised(std::string_view text) {
    const long long value = Value(text);
    return std::to_string(value < kMax ? value + 1 : value);
}

std::string MarketCounter::Lowered(std::string_view text) {
    const long long value = Value(text);
    return std::to_string(value > 0 ? value - 1 : 0);
}
