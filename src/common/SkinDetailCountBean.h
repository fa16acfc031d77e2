#pragma once

#include <optional>
#include <string>
#include <string_view>

// One row of the table SkinDetailCountBean: the user's reactions to one market skin (1 yes, -1 no).
// The same record carries the pending report sent to the market, where a reaction reads 1 add,
// 0 remove, -1 unchanged and download_count counts new downloads. The fields are the table's
// columns, in column order.
struct SkinDetailCountBean {
    std::string id;  // the market skin's id (the key)
    int download_count = 0;
    int fav_count = -1;
    int like_count = -1;
    int dislike_count = -1;

    friend bool operator==(const SkinDetailCountBean&, const SkinDetailCountBean&) = default;

    // The report as one JSON object: the keys in field order, the counts as JSON numbers. A "#" of the
    // id is written as the escape \u0023, so the text never holds the separator of the pending list.
    std::string ToJson() const;
    // A report read back by key name. The counts may be JSON numbers or decimal texts; a missing count
    // keeps its default. None when the text is no JSON object, the id is missing or a count is no
    // whole number.
    static std::optional<SkinDetailCountBean> FromJson(std::string_view text);
};
