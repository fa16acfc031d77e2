#pragma once

#include <string_view>

#include "common/SkinDetailCountBean.h"
#include "library/CacheSkinBean.h"
#include "library/MySkinBean.h"

namespace SQLite {
class Statement;
}

// The mapping between the database's rows and the records: the column list each record is read
// with, and the reading of one row of such a query. A NULL text reads as empty, a NULL number as 0.
class SkinBeanRows {
public:
    SkinBeanRows() = delete;

    static constexpr std::string_view kSelectMySkin =
        R"(SELECT "Id", "SkinID", "SkinName", "SkinPath", "SkinSize", "SkinGender" FROM "MySkinBean")";
    static constexpr std::string_view kSelectCacheSkin =
        R"(SELECT "Id", "SkinName", "SkinID", "SkinCachePath", "SkinGender" FROM "CacheSkinBean")";
    static constexpr std::string_view kSelectSkinDetail =
        R"(SELECT "id", "download_count", "fav_count", "like_count", "dislike_count" FROM "SkinDetailCountBean")";

    // The current row of a query that starts with the matching column list.
    static MySkinBean ReadMySkin(const SQLite::Statement& row);
    static CacheSkinBean ReadCacheSkin(const SQLite::Statement& row);
    static SkinDetailCountBean ReadSkinDetail(const SQLite::Statement& row);
};
