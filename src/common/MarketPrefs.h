#pragma once

#include <string>
#include <vector>

#include "common/SkinDetailCountBean.h"

// The market's entries of the preference store: this installation's identity, the last
// app-information answer and the reaction reports not yet sent ("#"-joined JSON texts).
class MarketPrefs {
public:
    MarketPrefs() = delete;

    // The stored identity, or "-1" when there is none or it is empty: the value every market request
    // but feedback sends as "ident".
    static std::string RequestIdent();
    static void StoreIdent(const std::string& ident);
    // The app-information answer, stored as received.
    static void StoreAppInfo(const std::string& answerText);

    // The pending reports in stored order. A piece that does not read as a report is left out (and
    // logged), so one damaged entry does not hold back the others.
    static std::vector<SkinDetailCountBean> PendingReports();
    // Appends the report's JSON text: alone when the list is empty, else after a "#".
    static void AddPendingReport(const SkinDetailCountBean& report);
    // Sets the list to the empty text, after the reports went out with a successful detail answer.
    static void ClearPendingReports();

    static constexpr char REPORT_SEPARATOR = '#';
    static constexpr const char* NO_IDENT = "-1";
};
