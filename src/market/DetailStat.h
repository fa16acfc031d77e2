#pragma once

#include <string>

// The "stat" field of a detail request: the user's reaction reports (SkinDetailCountBean) as one
// JSON array. The report of the skin whose detail was open (Config::UploadDetailDataBean) comes first,
// its download_count set to Config::CURRENT_DOWNLOAD_COUNT, then the pending reports of the
// preference "upload_detail_count_list" in stored order; no report gives "[]".
class DetailStat {
public:
    DetailStat() = delete;

    static std::string Build();
    // After the detail answer: the pending reports are cleared only when it succeeded, so a failed
    // request leaves them for the next one.
    static void Settle(bool detailSucceeded);
};
