/*
 * Converts a reaction record to one JSON object and back. A single table of keys and member
 * pointers drives both directions, so the names written and the names read cannot drift apart.
 * Reading looks fields up by key, so their order in the text does not matter, and one malformed
 * count rejects the whole record.
 */
#include "common/SkinDetailCountBean.h"

#include <array>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

struct CountField {
    const char* key;
    // A pointer to member lets the same loop reach each count on whichever record is at hand.
    int SkinDetailCountBean::*member;
};

// The report's counts in key order; "id" comes first.
constexpr std::array<CountField, 4> kCounts = {{{"download_count", &SkinDetailCountBean::download_count},
                                                {"fav_count", &SkinDetailCountBean::fav_count},
                                                {"like_count", &SkinDetailCountBean::like_count},
                                                {"dislike_count", &SkinDetailCountBean::dislike_count}}};

bool fitsInt(long long value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool readCount(const Json& value, int& out) {
    if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        // A number beyond int is refused rather than cut down: 3000000000 makes the read fail.
        if (!fitsInt(number)) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be one decimal int: "12" and "-1" pass, while "12a", " 5", "+5" and an
    // out-of-range number fail. The output is written only after this check.
    if (text.empty() || error != std::errc() || stop != end) return false;
    out = number;
    return true;
}

std::string escapeSeparators(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '#')
            out += "\\u0023";
        else
            out += c;
    }
    return out;
}

}  // namespace

// The dump is compact, on one line, and replaces invalid UTF-8 in the id instead of throwing.
std::string SkinDetailCountBean::ToJson() const {
    // The ordered JSON type keeps insertion order, so the id comes out first and the counts follow
    // in table order.
    Json object = Json::object();
    object["id"] = id;
    for (const CountField& field : kCounts) object[field.key] = this->*field.member;
    // "#" can only stand inside the id's string, where its escape means the same.
    return escapeSeparators(object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<SkinDetailCountBean> SkinDetailCountBean::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so ends in the next check.
    const Json object = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!object.is_object()) return std::nullopt;
    const auto id = object.find("id");
    if (id == object.end() || !id->is_string()) return std::nullopt;
    SkinDetailCountBean bean;
    bean.id = id->get<std::string>();
    for (const CountField& field : kCounts) {
        const auto value = object.find(field.key);
        if (value == object.end()) continue;
        if (!readCount(*value, bean.*field.member)) return std::nullopt;
    }
    return bean;
}
