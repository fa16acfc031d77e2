#pragma once

#include <string>

// Information about the application in the app-information answer.
struct AboutListBean {
    std::string id;
    std::string app_name;
    std::string logo_image_url;
    std::string app_version;
    std::string email;
    std::string phone;

    friend bool operator==(const AboutListBean&, const AboutListBean&) = default;
};
