#pragma once

#include <string>

// One market category: the id sent in list and upload requests, the name shown on its tab ("Mine"
// holds the user's own uploads) and the skin size it accepts for uploads ("64*64" or "128*128").
struct GenderListBean {
    std::string id;
    std::string name;
    std::string size;

    friend bool operator==(const GenderListBean&, const GenderListBean&) = default;
};
