#pragma once

#include <string>
#include <vector>

#include "market/ListBean.h"

// The answer of "getskinlistnew" and "getsearchinfo": one page of skins.
struct SkinListBean {
    std::string error_code;
    std::string error_msg;
    std::vector<ListBean> list;

    friend bool operator==(const SkinListBean&, const SkinListBean&) = default;
};
