#include "service/MarketText.h"

#include <cstdint>

namespace {

// The length of the UTF-8 sequence that starts with `lead`, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the character at `i`; returns its code point and moves `i` past it, or -1 when the
// bytes there are not valid UTF-8.
long decode(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return -1;
    if (length == 1) return text[i++];
    long code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return -1;
        code = (code << 6) | (next & 0x3F);
    }
    const long minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < minimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
    i += static_cast<std::size_t>(length);
    return code;
}

void encode(long code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Capital ranges that become small letters by a fixed offset.
struct FoldRange {
    long first, last, offset;
};
constexpr FoldRange kFoldRanges[] = {
    {'A', 'Z', 32},      // ASCII
    {0xC0, 0xD6, 32},    // Latin-1 capitals before the multiplication sign
    {0xD8, 0xDE, 32},    // and after it
    {0x391, 0x3A1, 32},  // Greek capitals
    {0x3A3, 0x3AB, 32},  // Greek capitals after the gap
    {0x410, 0x42F, 32},  // Cyrillic basic capitals
    {0x400, 0x40F, 80},  // Cyrillic capitals with marks
};

long foldCode(long code) {
    for (const FoldRange& r : kFoldRanges)
        if (code >= r.first && code <= r.last) return code + r.offset;
    return code;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<int> MarketText::CharCount(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        if (decode(text, i) < 0) return std::nullopt;
    return count;
}

bool MarketText::HasControl(std::string_view text, bool allowLineBreaks) {
    for (std::size_t i = 0; i < text.size();) {
        const long code = decode(text, i);
        if (code < 0) return true;  // not text at all
        const bool lineBreak = code == '\t' || code == '\n' || code == '\r';
        if (lineBreak && allowLineBreaks) continue;
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return true;
    }
    return false;
}

std::string MarketText::Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string MarketText::Fold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const long code = decode(text, i);
        if (code < 0) {  // keep a stray byte as it is
            out += text[start];
            i = start + 1;
            continue;
        }
        encode(foldCode(code), out);
    }
    return out;
}

std::optional<int> MarketText::SmallNumber(std::string_view text) {
    const auto id = Id(text);
    if (!id || text.size() > 9) return std::nullopt;
    return static_cast<int>(*id);
}

std::optional<std::int64_t> MarketText::Id(std::string_view text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
