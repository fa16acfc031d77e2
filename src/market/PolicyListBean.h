#pragma once

#include <string>

// The privacy policy in the app-information answer.
struct PolicyListBean {
    std::string id;
    std::string name;
    std::string content;

    friend bool operator==(const PolicyListBean&, const PolicyListBean&) = default;
};
