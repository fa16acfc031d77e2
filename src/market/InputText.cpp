/*
 * Trims typed text and finds path separators in names.
 */
#include "market/InputText.h"

namespace {
constexpr std::string_view kBlanks = " \t\r\n";
}

std::string InputText::Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    // For " ab " first is 1 and last is 2, so two characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

bool InputText::HasPathSeparator(std::string_view name) {
    return name.find_first_of("/\\") != std::string_view::npos;
}
