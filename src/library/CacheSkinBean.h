#pragma once

#include <string>

// One row of the table CacheSkinBean: a market skin picture cached on disk. The fields are the
// table's columns, in column order.
struct CacheSkinBean {
    int Id = 0;                 // assigned by the database
    std::string SkinName;       // the market skin's name
    std::string SkinID;         // the market skin's id
    std::string SkinCachePath;  // the cached PNG in the market cache folder
    std::string SkinGender;     // the market's value for the model

    friend bool operator==(const CacheSkinBean&, const CacheSkinBean&) = default;
};
