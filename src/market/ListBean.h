#pragma once

#include <string>

// One skin of a result page. is_public "1" is public; sex "1" is the classic model, anything else
// the slim one; image_is_s3 is not used.
struct ListBean {
    std::string id;
    std::string name;
    std::string image_url;
    std::string is_public;
    std::string image_is_s3;
    std::string sex;

    friend bool operator==(const ListBean&, const ListBean&) = default;
};
