#pragma once

#include <string>

#include "market/DataBean.h"

// The answer of "uploadfilenew"; data holds the new skin's id and image_url (not used).
struct UploadBean {
    std::string error_code;
    std::string error_msg;
    DataBean data;

    friend bool operator==(const UploadBean&, const UploadBean&) = default;
};
