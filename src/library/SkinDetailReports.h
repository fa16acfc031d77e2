#pragma once

#include <string>

#include "library/SkinDetailCountBean.h"

// The reaction reports waiting for the market: each report is the JSON text of a
// SkinDetailCountBean (its fields in column order), and the preference
// "upload_detail_count_list" keeps them joined by "#".
class SkinDetailReports {
public:
    SkinDetailReports() = delete;

    static std::string Json(const SkinDetailCountBean& bean);
    // Appends the report's text to the preference: alone when it is empty, else after a "#".
    static void Append(const SkinDetailCountBean& bean);
};
