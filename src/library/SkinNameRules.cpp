/*
 * Judges whether a skin name can be used as a file name and whether it repeats an existing one.
 * Check runs the tests in order: empty, then IsPortable, then a comparison with the existing names
 * through SameName. Character tests and case folding work on code points, so both go through
 * codePoints, which rejects malformed UTF-8. Names are expected to be trimmed with Trimmed before
 * they are checked.
 */
#include "library/SkinNameRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "common/ConfigString.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

// Windows device names: a file with one of them as its stem cannot be made there.
constexpr std::array<std::string_view, 22> kDeviceNames = {
    "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
    "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};

// The code points of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The high bits of the lead byte give the sequence length; 0 marks a stray continuation
        // byte or an impossible lead.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, which leaves 3, and
        // the loop adds 0x29 to give 0xE9.
        char32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // Smallest code point for each length, indexed by length. It refuses overlong forms: C0 AF
        // would otherwise decode to 0x2F, a slash. Surrogates and values above 0x10FFFF are
        // refused as well.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

// The reverse of codePoints; it expects a valid code point and does not check it.
void appendUtf8(std::string& out, char32_t p) {
    if (p < 0x80) {
        out += static_cast<char>(p);
    } else if (p < 0x800) {
        out += static_cast<char>(0xC0 | (p >> 6));
        out += static_cast<char>(0x80 | (p & 0x3F));
    } else if (p < 0x10000) {
        out += static_cast<char>(0xE0 | (p >> 12));
        out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (p & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (p >> 18));
        out += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (p & 0x3F));
    }
}

// Capital letters that fold by a fixed offset: first, last, offset.
struct FoldRange {
    char32_t first, last, offset;
};
// The ranges do not overlap, so their order is free. Latin-1 is split to leave out 0xD7, the
// multiplication sign, which has no case.
constexpr FoldRange kFolds[] = {
    {U'A', U'Z', 0x20},    // Latin
    {0xC0, 0xD6, 0x20},    // Latin-1 À..Ö
    {0xD8, 0xDE, 0x20},    // Latin-1 Ø..Þ
    {0x391, 0x3A1, 0x20},  // Greek Α..Ρ
    {0x3A3, 0x3AB, 0x20},  // Greek Σ..Ϋ
    {0x410, 0x42F, 0x20},  // Cyrillic А..Я
    {0x400, 0x40F, 0x50},  // Cyrillic Ѐ..Џ
};

char32_t fold(char32_t p) {
    for (const FoldRange& r : kFolds)
        if (p >= r.first && p <= r.last) return p + r.offset;
    return p;
}

bool isControl(char32_t p) {
    // Covers DEL (0x7F) and the control block 0x80 to 0x9F besides the ASCII controls.
    return p < 0x20 || (p >= 0x7F && p < 0xA0);
}

bool isDeviceName(std::string_view name) {
    // The stem ends at the first dot, so "CON.tar.gz" is tested as "con". Without a dot, find
    // gives npos and substr takes the whole name.
    const std::string stem = SkinNameRules::Folded(name.substr(0, name.find('.')));
    return std::find(kDeviceNames.begin(), kDeviceNames.end(), stem) != kDeviceNames.end();
}

}  // namespace

std::string SkinNameRules::Trimmed(std::string_view name) {
    const auto first = name.find_first_not_of(kWhiteSpace);
    // A name of nothing but white space trims to the empty text.
    if (first == std::string_view::npos) return {};
    const auto last = name.find_last_not_of(kWhiteSpace);
    return std::string(name.substr(first, last - first + 1));
}

bool SkinNameRules::IsPortable(std::string_view name) {
    const auto points = codePoints(name);
    // The limit counts code points, not bytes: 64 Cyrillic letters take 128 bytes and still pass.
    if (!points || points->empty() || points->size() > kMaxLength) return false;
    for (char32_t p : *points) {
        // The test for ASCII comes before the cast, which would cut U+012F down to 0x2F and
        // mistake it for a slash.
        if (isControl(p) || (p < 0x80 && kForbidden.find(static_cast<char>(p)) != std::string_view::npos))
            return false;
    }
    if (name.find_first_not_of('.') == std::string_view::npos) return false;
    // back() needs a non-empty name, which the test on points above has ensured.
    if (name.back() == '.' || name.back() == ' ') return false;
    return !isDeviceName(name);
}

std::string SkinNameRules::Folded(std::string_view name) {
    const auto points = codePoints(name);
    // Text that is not valid UTF-8 comes back unchanged, so SameName compares it byte for byte.
    if (!points) return std::string(name);
    std::string out;
    for (char32_t p : *points) appendUtf8(out, fold(p));
    return out;
}

bool SkinNameRules::SameName(std::string_view a, std::string_view b) {
    return Folded(a) == Folded(b);
}

SkinNameRules::Verdict SkinNameRules::Check(std::string_view name, const std::vector<std::string>& existing) {
    if (name.empty()) return Verdict::Empty;
    if (!IsPortable(name)) return Verdict::Illegal;
    // Each existing name is folded for the comparison, so "Été" repeats "été".
    const bool repeated = std::any_of(existing.begin(), existing.end(),
                                      [name](const std::string& other) { return SameName(name, other); });
    return repeated ? Verdict::Repeated : Verdict::Ok;
}

const char* SkinNameRules::Message(Verdict verdict) {
    switch (verdict) {
        case Verdict::Empty:
            return ConfigString::ENTER_SKIN_NAME;
        case Verdict::Illegal:
            return ConfigString::ILLEGAL_STRING;
        case Verdict::Repeated:
            return ConfigString::REPEATED_NAME;
        case Verdict::Ok:
            break;
    }
    return "";
}
