/*
 * Joins the open skin's report and the pending ones into one JSON array, and clears the pending
 * ones after a successful answer.
 */
#include "market/DetailStat.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/MarketPrefs.h"

std::string DetailStat::Build() {
    std::string stat = "[";
    if (Config::UploadDetailDataBean) stat += CommonUtils::GetUploadSkinDetailJsonSrt();
    for (const SkinDetailCountBean& report : MarketPrefs::PendingReports()) {
        // A length above 1 means a report already follows the bracket.
        if (stat.size() > 1) stat += ',';
        stat += report.ToJson();
    }
    return stat + "]";
}

void DetailStat::Settle(bool detailSucceeded) {
    if (detailSucceeded) MarketPrefs::ClearPendingReports();
}
