/*
 * Holds the error code and message, both as text, beside one skin's data.
 */
#pragma once

#include <string>

#include "market/DataBean.h"

// The answer of "detailnew".
struct SkinDetailBean {
    std::string error_code;
    std::string error_msg;
    DataBean data;

    friend bool operator==(const SkinDetailBean&, const SkinDetailBean&) = default;
};
