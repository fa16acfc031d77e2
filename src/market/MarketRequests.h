#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "market/MarketRequest.h"

// One builder per market endpoint. The form fields are text parts in the order the service expects;
// every request but feedback carries "ident": the stored identity, or "-1" while there is none.
class MarketRequests {
public:
    MarketRequests() = delete;

    // "getskininfonew": ident.
    static MarketRequest GetAppInfo();
    // "getskinlistnew": id (category), page (decimal, from 1), ident, size ("all", "64" or "128"),
    // order ("view" most viewed or "time" newest).
    static MarketRequest GetSkinList(const std::string& categoryId, int page, const std::string& size,
                                     const std::string& order);
    // "getsearchinfo": search, ident, page.
    static MarketRequest GetSearchSkin(const std::string& search, int page);
    // "detailnew": id, ident, stat (the JSON array of reaction reports, see DetailStat).
    static MarketRequest GetSkinDetail(const std::string& skinId, const std::string& stat);
    // "uploadfilenew": ident, gender (category), name, description "Description", is_public "1"/"0",
    // sex "1" (classic model) or "2" (slim), then the file part "image", named "skinName.png",
    // of type "image/png", holding the PNG bytes.
    static MarketRequest UploadSkin(const std::string& categoryId, const std::string& name, bool isPublic,
                                    bool isSteve, std::vector<std::uint8_t> png);
    // "updateskinnew": id, name, gender (category), is_public "1"/"0", ident.
    static MarketRequest UpdateSkinInfo(const std::string& skinId, const std::string& name,
                                        const std::string& categoryId, bool isPublic);
    // "deleteskinnew": id, ident.
    static MarketRequest DeleteSkin(const std::string& skinId);
    // "feedbacknew": email, name (the title), content; no ident.
    static MarketRequest FeedBack(const std::string& email, const std::string& title,
                                  const std::string& content);

    static constexpr const char* UPLOAD_DESCRIPTION = "Description";
    static constexpr const char* UPLOAD_FILE_FIELD = "image";
    static constexpr const char* UPLOAD_FILE_NAME = "skinName.png";
    static constexpr const char* UPLOAD_FILE_TYPE = "image/png";
};
