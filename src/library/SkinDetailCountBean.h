#pragma once

#include <string>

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
};
