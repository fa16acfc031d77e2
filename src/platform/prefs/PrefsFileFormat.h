#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One value of the preference store: a string, a 32-bit int or a 32-bit float.
using PrefValue = std::variant<std::string, int, float>;

// The preference store's file: {"version": 1, "entries": {"key": {"type": "int", "value": 3}, ...}}.
//
// Reading checks the values one by one: an entry that cannot be used (a wrong type, an int out of
// range, invalid UTF-8 in its text or name, broken JSON inside it) is dropped with a line saying
// why, and the rest is kept. Only a file whose outline is not such an object (not JSON, cut off,
// another version) is unusable as a whole.
//
// Floats are 32-bit: a stored number beyond that range is kept as the largest float of its sign,
// never as an infinity (JSON has none: it would be written back as null and lost).
class PrefsFileFormat {
public:
    PrefsFileFormat() = delete;

    static constexpr int kVersion = 1;

    struct Parsed {
        std::map<std::string, PrefValue> values;
        std::vector<std::string> notes;  // one line per entry dropped or changed
        std::string problem;             // why the file is unusable as a whole; empty when usable
    };

    static Parsed Parse(std::string_view text);
    // Texts that are not valid UTF-8 are written with replacement characters rather than refused.
    static std::string Serialise(const std::map<std::string, PrefValue>& values);

    // The value a float takes in the store: finite, within the 32-bit range (a NaN gives 0).
    static float StoredFloat(double value);
};
