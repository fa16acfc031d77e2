#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "service/MarketRecords.h"

// The "stat" field of a detail request: a JSON array of reaction reports, each an object with
// "id", "download_count", "fav_count", "like_count" and "dislike_count". Ids and counts may come as
// numbers or as decimal texts; a missing count leaves its reaction alone.
class ReactionStat {
public:
    ReactionStat() = delete;

    struct Parsed {
        std::vector<ReactionReport> reports;  // reports whose id names no skin are left out
        std::string error;                    // empty when the field is a valid array of reports
    };

    // An empty field means no reports.
    static Parsed Parse(std::string_view stat);
};
