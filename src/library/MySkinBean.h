#pragma once

#include <string>

// One row of the table MySkinBean: a skin in My Skins. The fields are the table's columns, in
// column order.
struct MySkinBean {
    int Id = 0;              // assigned by the database
    std::string SkinID;      // the market id, or "-1" for a skin made or saved here
    std::string SkinName;    // display name and the PNG file's base name
    std::string SkinPath;    // the PNG file
    std::string SkinSize;    // "64x64" or "128x128"
    std::string SkinGender;  // "1" classic, "2" slim (or the market's value)

    friend bool operator==(const MySkinBean&, const MySkinBean&) = default;
};
