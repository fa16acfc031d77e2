/*
 * Reads and writes the market's preference entries as strings. Reports are queued by appending to
 * one joined text, read back by splitting it, and dropped together by clearing it. Reading does
 * not remove anything, so a report stays pending until ClearPendingReports runs.
 */
#include "common/MarketPrefs.h"

#include <algorithm>

#include "common/Config.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"

std::string MarketPrefs::RequestIdent() {
    std::string ident = PlayerPrefs::GetString(Config::IDENT_ID);
    return ident.empty() ? NO_IDENT : ident;
}

void MarketPrefs::StoreIdent(const std::string& ident) {
    PlayerPrefs::SetString(Config::IDENT_ID, ident);
}

void MarketPrefs::StoreAppInfo(const std::string& answerText) {
    PlayerPrefs::SetString(Config::APP_INFO, answerText);
}

std::vector<SkinDetailCountBean> MarketPrefs::PendingReports() {
    const std::string list = PlayerPrefs::GetString(Config::UploadDetailDataBeanList);
    std::vector<SkinDetailCountBean> reports;
    // Without this return the loop would see one empty piece and log a warning for it.
    if (list.empty()) return reports;
    std::size_t start = 0;
    while (start <= list.size()) {
        // find gives npos after the last separator; min turns that into the end of the text. For a
        // list of 3 characters such as "A#B", the pieces end at 1 and 3, and start then becomes 4,
        // which stops the loop.
        const std::size_t end = std::min(list.find(REPORT_SEPARATOR, start), list.size());
        const std::string piece = list.substr(start, end - start);
        if (auto report = SkinDetailCountBean::FromJson(piece)) {
            reports.push_back(std::move(*report));
        } else {
            Debug::LogWarning("A pending reaction report is unreadable and left out: " + piece);
        }
        start = end + 1;
    }
    return reports;
}

void MarketPrefs::AddPendingReport(const SkinDetailCountBean& report) {
    std::string list = PlayerPrefs::GetString(Config::UploadDetailDataBeanList);
    if (!list.empty()) list += REPORT_SEPARATOR;
    PlayerPrefs::SetString(Config::UploadDetailDataBeanList, list + report.ToJson());
}

void MarketPrefs::ClearPendingReports() {
    PlayerPrefs::SetString(Config::UploadDetailDataBeanList, "");
}
