#pragma once

#include <optional>
#include <string_view>

// Reads the market's answer records (AppInfoBean, SkinListBean, SkinDetailBean, UploadBean,
// FeedBackBean) from JSON by field name. A text field takes a JSON string as it is and a JSON number
// as its decimal text, since the service may send counters and codes either way; any other value, and
// a missing field, reads as the empty text. Unknown fields are ignored. A nested record that is no
// JSON object reads as an empty record, a list that is no JSON array as an empty list, and list
// entries that are no objects are skipped.
class MarketJson {
public:
    MarketJson() = delete;

    // None when the text is empty, not JSON, or not one JSON object.
    template <class Bean>
    static std::optional<Bean> Parse(std::string_view text);
};
