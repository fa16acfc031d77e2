#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The rules for the name of a skin saved into My Skins. The name becomes the PNG file's name in the
// data folder, so only names that can be a file name on every desktop pass: no path separator, no
// control character, none of : * ? " < > |, not only dots, no dot or space at the end, no device
// name of Windows (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension), valid UTF-8,
// at most 64 characters. Names that differ only in case are one name, since they would be one file
// on a case-insensitive file system.
class SkinNameRules {
public:
    SkinNameRules() = delete;

    enum class Verdict { Ok, Empty, Illegal, Repeated };

    static constexpr std::size_t kMaxLength = 64;

    // The name without the white space around it (spaces, tabs, line breaks).
    static std::string Trimmed(std::string_view name);
    // Whether a trimmed, non-empty name can be a portable file name.
    static bool IsPortable(std::string_view name);
    // The name with its letters in one case (ASCII, Latin-1, Greek and Cyrillic letters folded).
    static std::string Folded(std::string_view name);
    static bool SameName(std::string_view a, std::string_view b);
    // The verdict for a trimmed name, given the names already in My Skins: empty first, then the
    // characters, then a repeat.
    static Verdict Check(std::string_view name, const std::vector<std::string>& existing);
    // The toast of a verdict (empty for Ok).
    static const char* Message(Verdict verdict);
};
