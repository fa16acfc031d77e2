/*
 * Turns the arguments of each market call into an ordered list of form parts and hands it to
 * MarketRequest::To, which adds the address and headers. Nothing is sent until the caller invokes
 * Send on the result. Arguments go into the form as given, so ranges and allowed values are the
 * caller's concern.
 */
#include "market/MarketRequests.h"

#include <utility>

#include "common/Config.h"
#include "common/MarketPrefs.h"

namespace {

MultipartFormSection field(const char* name, const std::string& value) {
    return MultipartFormSection::Text(name, value);
}

// The identity is read when the request is built, not when it is sent; a request kept across a
// change of identity still carries the old one.
MultipartFormSection identField() {
    return field(Config::IDENT_ID, MarketPrefs::RequestIdent());
}

const char* flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

MarketRequest MarketRequests::GetAppInfo() {
    return MarketRequest::To(Config::GET_APP_INFO, {identField()});
}

MarketRequest MarketRequests::GetSkinList(const std::string& categoryId, int page, const std::string& size,
                                          const std::string& order) {
    // The category travels as "id" here, while UploadSkin and UpdateSkinInfo send it as "gender".
    return MarketRequest::To(Config::GET_SKIN_LIST,
                             {field("id", categoryId), field("page", std::to_string(page)), identField(),
                              field("size", size), field("order", order)});
}

MarketRequest MarketRequests::GetSearchSkin(const std::string& search, int page) {
    // The parts keep the order of this list, and ident comes before page here, the reverse of
    // GetSkinList.
    return MarketRequest::To(Config::GET_SEARCH_SKIN,
                             {field("search", search), identField(), field("page", std::to_string(page))});
}

MarketRequest MarketRequests::GetSkinDetail(const std::string& skinId, const std::string& stat) {
    return MarketRequest::To(Config::GET_SKIN_DETAIL,
                             {field("id", skinId), identField(), field("stat", stat)});
}

MarketRequest MarketRequests::UploadSkin(const std::string& categoryId, const std::string& name,
                                         bool isPublic, bool isSteve, std::vector<std::uint8_t> png) {
    std::vector<MultipartFormSection> form = {identField(),
                                              field("gender", categoryId),
                                              field("name", name),
                                              field("description", UPLOAD_DESCRIPTION),
                                              field("is_public", flag(isPublic)),
                                              field("sex", isSteve ? "1" : "2")};
    // The file part is appended separately because the elements of an initializer list are copied
    // into the vector; this way the PNG bytes are moved all the way.
    form.push_back(
        MultipartFormSection::File(UPLOAD_FILE_FIELD, std::move(png), UPLOAD_FILE_NAME, UPLOAD_FILE_TYPE));
    return MarketRequest::To(Config::UPLOAD_SKIN, std::move(form));
}

MarketRequest MarketRequests::UpdateSkinInfo(const std::string& skinId, const std::string& name,
                                             const std::string& categoryId, bool isPublic) {
    // "id" is the skin here, not the category as in GetSkinList.
    return MarketRequest::To(Config::UPDATE_SKIN_INFO,
                             {field("id", skinId), field("name", name), field("gender", categoryId),
                              field("is_public", flag(isPublic)), identField()});
}

MarketRequest MarketRequests::DeleteSkin(const std::string& skinId) {
    return MarketRequest::To(Config::DELETE_SKIN_API, {field("id", skinId), identField()});
}

MarketRequest MarketRequests::FeedBack(const std::string& email, const std::string& title,
                                       const std::string& content) {
    return MarketRequest::To(Config::FEED_BACK_API,
                             {field("email", email), field("name", title), field("content", content)});
}
