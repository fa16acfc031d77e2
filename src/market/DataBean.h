#pragma once

#include <string>

// One skin in the detail answer (and the new skin in the upload answer). Times are seconds since
// 1970-01-01 as decimal text, counters decimal text where the empty text means 0; ident is the
// identity of the installation that uploaded the skin.
struct DataBean {
    std::string id;
    std::string name;
    std::string image_url;
    std::string description;
    std::string download_count;
    std::string image_is_s3;
    std::string last_upload_time;
    std::string gender;
    std::string size;
    std::string gender_name;
    std::string is_public;
    std::string ident;
    std::string sex;
    std::string views_count;
    std::string fav_count;
    std::string like_count;
    std::string dislike_count;

    friend bool operator==(const DataBean&, const DataBean&) = default;
};
