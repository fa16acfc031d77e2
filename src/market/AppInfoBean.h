#pragma once

#include <string>
#include <vector>

#include "market/AboutListBean.h"
#include "market/GenderListBean.h"
#include "market/PolicyListBean.h"

// The answer of "getskininfonew": the market's categories in display order and this installation's
// identity.
struct AppInfoBean {
    std::string error_code;
    std::string error_msg;
    AboutListBean aboutList;
    PolicyListBean policyList;
    std::vector<GenderListBean> genderList;
    std::string ident;

    friend bool operator==(const AppInfoBean&, const AppInfoBean&) = default;
};
