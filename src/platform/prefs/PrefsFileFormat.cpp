/*
 * Converts between the preference map and its JSON text, tolerating damage entry by entry. Parse
 * first cuts the text into raw members with a small scanner that checks only the outer shape, then
 * hands each name and value to the JSON library separately, so a bad one fails alone. Damage to
 * the shape, or a missing version or entries member, sets `problem` and yields no values; a
 * dropped or adjusted entry adds a line to `notes`. Serialise writes the same layout with the type
 * tags that readEntry expects, and both directions pass floats through StoredFloat.
 */
#include "platform/prefs/PrefsFileFormat.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

using nlohmann::json;

namespace {

// One "name": value pair of a JSON object, each as its raw text.
struct Member {
    // Views into the scanned text, which must outlive them. The name keeps its quotes, so that
    // parseName can decode it as a JSON string.
    std::string_view name;
    std::string_view value;
};

// Deepest nesting skipValue accepts: a seventeenth open bracket makes it fail, and the split
// around it as well.
constexpr int kMaxDepth = 16;

bool atEnd(std::string_view text, std::size_t at) {
    return at >= text.size();
}

// The '\0' given at the end equals none of the characters the scanner looks for, so callers need
// no bounds check of their own.
char peek(std::string_view text, std::size_t at) {
    return atEnd(text, at) ? '\0' : text[at];
}

void skipSpace(std::string_view text, std::size_t& at) {
    while (!atEnd(text, at) && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos) ++at;
}

// From an opening quote to just past the closing one; the bytes between are not judged.
bool skipString(std::string_view text, std::size_t& at) {
    for (++at; !atEnd(text, at); ++at) {
        // An escaped character is stepped over with its backslash, so \" does not close the
        // string. A backslash as the last byte pushes `at` beyond the size, which the >= in atEnd
        // still catches.
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            ++at;
            return true;
        }
    }
    return false;
}

// A string, an object or array (balanced, strings skipped), or a bare word or number.
bool skipValue(std::string_view text, std::size_t& at) {
    if (peek(text, at) == '"') return skipString(text, at);
    if (peek(text, at) != '{' && peek(text, at) != '[') {
        const std::size_t start = at;
        // The word itself is not checked here; a misspelt one such as "tru" passes and is rejected
        // later by json::parse.
        while (!atEnd(text, at) && std::string_view(",}] \t\r\n").find(text[at]) == std::string_view::npos)
            ++at;
        // An empty run means the value is missing, as in {"a":}.
        return at > start;
    }
    // Both bracket kinds share one counter: {"a":[1]} goes 1, 2, 1, 0. A mismatched pair like [1}
    // also balances, and is left for json::parse to reject.
    int depth = 0;
    while (!atEnd(text, at)) {
        const char c = text[at];
        if (c == '"') {
            // Brackets inside a string must not count towards the depth.
            if (!skipString(text, at)) return false;
            continue;
        }
        // Advanced before the bracket test, so that on return `at` already stands past the closing
        // bracket.
        ++at;
        if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return false;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return true;
        }
    }
    return false;
}

// Splits a JSON object into its members without reading what is inside the texts, so that one
// member with invalid UTF-8 (or other damage inside its value) costs only that member. Returns
// nullopt when the text is not an object of that shape (cut off, unbalanced, not an object).
std::optional<std::vector<Member>> splitObject(std::string_view text) {
    std::vector<Member> members;
    std::size_t at = 0;
    skipSpace(text, at);
    if (peek(text, at) != '{') return std::nullopt;
    ++at;
    skipSpace(text, at);
    // An empty object has no first name to read, so the loop must not start.
    bool closed = peek(text, at) == '}';
    if (closed) ++at;
    while (!closed) {
        skipSpace(text, at);
        const std::size_t nameStart = at;
        // After a comma another quoted name is required, so a trailing comma as in {"a":1,} fails
        // the split.
        if (peek(text, at) != '"' || !skipString(text, at)) return std::nullopt;
        const std::string_view name = text.substr(nameStart, at - nameStart);
        skipSpace(text, at);
        if (peek(text, at) != ':') return std::nullopt;
        ++at;
        skipSpace(text, at);
        const std::size_t valueStart = at;
        if (!skipValue(text, at)) return std::nullopt;
        members.push_back({name, text.substr(valueStart, at - valueStart)});
        skipSpace(text, at);
        if (peek(text, at) != ',' && peek(text, at) != '}') return std::nullopt;
        closed = peek(text, at) == '}';
        ++at;
    }
    skipSpace(text, at);
    // Anything but white space after the closing brace fails the split, for instance a second
    // object appended to the first.
    if (!atEnd(text, at)) return std::nullopt;
    return members;
}

std::optional<std::string> parseName(std::string_view raw) {
    // The last argument turns exceptions off: bad text, including invalid UTF-8, comes back as a
    // discarded value.
    const json name = json::parse(raw, nullptr, false);
    if (name.is_discarded() || !name.is_string()) return std::nullopt;
    return name.get<std::string>();
}

// The value of one entry, or why it is dropped.
std::variant<PrefValue, std::string> readEntry(std::string_view raw, std::string& note) {
    const json entry = json::parse(raw, nullptr, false);
    if (entry.is_discarded()) return std::string("not valid JSON (or not valid UTF-8)");
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value"))
        return std::string("not a typed value");
    const json& type = entry["type"];
    const json& v = entry["value"];
    // Comparing a "type" that is not a string just gives false, so such an entry ends at the
    // wrong-type answer below.
    if (type == "string" && v.is_string()) return PrefValue(v.get<std::string>());
    if (type == "int" && v.is_number_integer()) {
        // Large unsigned numbers are caught before the signed read: 18446744073709551615 would
        // come out of it as -1 and pass the range check.
        if (v.is_number_unsigned() && v.get<unsigned long long>() > std::numeric_limits<int>::max())
            return std::string("an int beyond 32 bits");
        const auto n = v.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::string("an int beyond 32 bits");
        return PrefValue(static_cast<int>(n));
    }
    // Whole numbers are accepted for a float, whereas an int entry holding 3.0 is refused above.
    if (type == "float" && v.is_number()) {
        const double d = v.get<double>();
        if (std::abs(d) > std::numeric_limits<float>::max())
            note = "beyond the 32-bit float range, kept as the largest float of its sign";
        return PrefValue(PrefsFileFormat::StoredFloat(d));
    }
    return std::string("a value of the wrong type");
}

// The raw name as it stands in the file, cut short, with every byte that is not plain printable
// ASCII shown as "?" (the name is not valid text, and a log line must be).
std::string quoted(std::string_view raw) {
    std::string shown(raw.substr(0, 64));
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) c = '?';
    }
    return shown;
}

}  // namespace

// The range is tested in double before narrowing, because converting a value outside float's range
// is undefined. 1e39 becomes the largest float, and a NaN becomes 0.
float PrefsFileFormat::StoredFloat(double value) {
    if (std::isnan(value)) return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) return std::numeric_limits<float>::max();
    if (value < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

PrefsFileFormat::Parsed PrefsFileFormat::Parse(std::string_view text) {
    Parsed parsed;
    const auto root = splitObject(text);
    if (!root) {
        parsed.problem = "is not valid JSON";
        return parsed;
    }
    std::optional<long long> version;
    std::optional<std::vector<Member>> entries;
    bool entriesSeen = false;
    for (const Member& member : *root) {
        const std::optional<std::string> name = parseName(member.name);
        // A name that cannot be decoded is an empty optional and equals neither word, so that
        // member is ignored like an unknown one.
        if (name == "version") {
            const json value = json::parse(member.value, nullptr, false);
            // With a repeated member the last one counts, so a later version that is not an
            // integer undoes an earlier good one.
            version = value.is_number_integer() ? std::optional(value.get<long long>()) : std::nullopt;
        } else if (name == "entries") {
            entriesSeen = true;
            entries = splitObject(member.value);
        }
    }
    // `entries` stays empty when its value is not an object or is damaged in shape, and the whole
    // store is then refused.
    if (!version || !entriesSeen || !entries) {
        parsed.problem = "is not a preference store";
        return parsed;
    }
    // Equal and lower versions go on to be read with the same rules.
    if (*version > kVersion) {
        parsed.problem = "was written by a newer version";
        return parsed;
    }
    for (const Member& member : *entries) {
        const std::optional<std::string> name = parseName(member.name);
        if (!name) {
            parsed.notes.push_back("dropped the entry " + quoted(member.name) +
                                   ": its name is not valid text");
            continue;
        }
        std::string note;
        auto value = readEntry(member.value, note);
        // A string preference sits inside PrefValue, so the outer string alternative can only be a
        // reason for dropping the entry.
        if (const auto* why = std::get_if<std::string>(&value)) {
            parsed.notes.push_back("dropped the entry \"" + *name + "\": " + *why);
            continue;
        }
        if (!note.empty()) parsed.notes.push_back("the entry \"" + *name + "\": " + note);
        // A repeated key takes its last readable entry; a dropped duplicate leaves the earlier
        // value in place.
        parsed.values[*name] = std::move(std::get<PrefValue>(value));
    }
    return parsed;
}

// The map's order plays no part in reading, but the tags "string", "int" and "float" must stay
// those readEntry compares with, or stored values are dropped at the next load.
std::string PrefsFileFormat::Serialise(const std::map<std::string, PrefValue>& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            entries[key] = {{"type", "string"}, {"value", *text}};
        } else if (const auto* number = std::get_if<int>(&value)) {
            entries[key] = {{"type", "int"}, {"value", *number}};
        } else {
            // Widening to double is exact, so the number written narrows back to the same float:
            // 0.1f is stored as 0.10000000149011612.
            const float f = StoredFloat(static_cast<double>(std::get<float>(value)));
            entries[key] = {{"type", "float"}, {"value", static_cast<double>(f)}};
        }
    }
    const json root = {{"version", kVersion}, {"entries", entries}};
    // Invalid UTF-8 in a key or text is written as the replacement character; with the default
    // handler dump would throw and one bad string would stop the whole save.
    return root.dump(1, '\t', false, json::error_handler_t::replace);
}
