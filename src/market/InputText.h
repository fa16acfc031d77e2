#pragma once

#include <string>
#include <string_view>

// What the market's windows read from their text inputs.
class InputText {
public:
    InputText() = delete;

    // The text without blanks (spaces, tabs, line breaks) at either end.
    static std::string Trimmed(std::string_view text);
    // True when the name holds a path separator ("/" or "\").
    static bool HasPathSeparator(std::string_view name);
};
