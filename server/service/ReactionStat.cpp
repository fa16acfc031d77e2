/*
 * Turns the stat text into a list of reaction reports. Parse checks the outer array and its
 * length, then reads each item through state and wholeNumber. A malformed item refuses the whole
 * field: invalid() returns an error with an empty list, even when earlier items were good. A
 * well-formed item without a usable id is merely left out.
 */
#include "service/ReactionStat.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "service/MarketLimits.h"
#include "service/MarketText.h"

namespace {

using Json = nlohmann::json;

// A whole number given as a JSON integer or a decimal text (with an optional minus sign).
std::optional<std::int64_t> wholeNumber(const Json& value) {
    // A JSON 1 is accepted and a JSON 1.0 is not, because the parser stores it as a floating-point
    // number.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    const bool negative = !text.empty() && text[0] == '-';
    // Id takes digits only, so the sign is cut off first: "-12" is read as 12 and negated. A lone
    // "-" leaves an empty text, which Id refuses.
    const auto magnitude =
        MarketText::Id(negative ? std::string_view(text).substr(1) : std::string_view(text));
    if (!magnitude) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

// A reaction state: -1 (unchanged, also when missing), 0 or 1; none for anything else.
std::optional<int> state(const Json& report, const char* key) {
    if (!report.contains(key) || report[key].is_null()) return -1;
    const auto value = wholeNumber(report[key]);
    if (!value || *value < -1 || *value > 1) return std::nullopt;
    return static_cast<int>(*value);
}

ReactionStat::Parsed invalid(std::string error) {
    return {{}, std::move(error)};
}

}  // namespace

ReactionStat::Parsed ReactionStat::Parse(std::string_view stat) {
    if (MarketText::Trim(stat).empty()) return {};
    // The false argument makes broken JSON come back as a discarded value instead of an exception.
    const Json array = Json::parse(stat, nullptr, false);
    if (array.is_discarded() || !array.is_array())
        return invalid("The field stat must be a JSON array of reports");
    if (array.size() > static_cast<std::size_t>(MarketLimits::kMaxReportsPerRequest))
        return invalid("The field stat holds more than " +
                       std::to_string(MarketLimits::kMaxReportsPerRequest) + " reports");
    Parsed parsed;
    for (const Json& item : array) {
        if (!item.is_object()) return invalid("Every report in stat must be a JSON object");
        const auto like = state(item, "like_count"), dislike = state(item, "dislike_count"),
                   favourite = state(item, "fav_count");
        if (!like || !dislike || !favourite)
            return invalid("A report's like_count, dislike_count and fav_count must be -1, 0 or 1");
        std::int64_t downloads = 0;
        if (item.contains("download_count") && !item["download_count"].is_null()) {
            const auto value = wholeNumber(item["download_count"]);
            if (!value) return invalid("A report's download_count must be a whole number");
            // Out-of-range counts are adjusted, not refused: -5 becomes 0 and a huge count becomes
            // the limit.
            downloads = std::clamp<std::int64_t>(*value, 0, MarketLimits::kMaxDownloadsPerReport);
        }
        const auto id = item.contains("id") ? wholeNumber(item["id"]) : std::nullopt;
        // This comes after the other checks, so a bad state refuses the field even in a report
        // without an id.
        if (!id || *id <= 0) continue;  // names no skin: skipped
        parsed.reports.push_back({*id, static_cast<int>(downloads), *favourite, *like, *dislike});
    }
    return parsed;
}
