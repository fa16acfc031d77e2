/*
 * Sends the market protocol's requests to a server on the local host and turns its replies into
 * Answer values. NewIdentity, Upload and Detail all go through Post, which builds the multipart
 * body, adds the headers and parses the JSON; Get hands back the raw HTTP result. Report and Stat
 * prepare the text that Detail sends as its "stat" field, and Ids reads a list answer.
 */
#include "MarketTestClient.h"

#include "MarketTestPngs.h"

MarketTestClient::MarketTestClient(int port, std::string sign)
    : port_(port), sign_(std::move(sign)), http_("127.0.0.1", port) {
    http_.set_read_timeout(60, 0);
    http_.set_connection_timeout(10, 0);
}

httplib::Headers MarketTestClient::ProtocolHeaders() const {
    return {{"hash", sign_}, {"package-name", "com.test.test"}};
}

MarketTestClient::Answer MarketTestClient::Post(const std::string& endpoint, const Fields& fields,
                                                const std::optional<Picture>& picture,
                                                const std::optional<httplib::Headers>& headers) {
    // Empty file name and content type make an item a plain form field; only the picture is sent
    // as a file.
    httplib::MultipartFormDataItems items;
    for (const auto& [name, value] : fields) items.push_back({name, value, "", ""});
    if (picture) items.push_back({"image", picture->bytes, picture->fileName, picture->contentType});
    const std::string path = std::string(MarketLimits::kApiPath) + endpoint;
    const auto result = http_.Post(path.c_str(), headers.value_or(ProtocolHeaders()), items);
    Answer answer;
    // Without an HTTP reply the answer keeps status 0 and null JSON.
    if (!result) return answer;
    answer.status = result->status;
    answer.body = result->body;
    // With exceptions turned off, a bad body parses to a discarded value, which becomes null so
    // that callers need to test for one case only.
    answer.json = Json::parse(result->body, nullptr, false);
    if (answer.json.is_discarded()) answer.json = nullptr;
    return answer;
}

httplib::Result MarketTestClient::Get(const std::string& path, const httplib::Headers& headers) {
    return http_.Get(path.c_str(), headers);
}

std::string MarketTestClient::NewIdentity() {
    // An answer without "ident" gives an empty string, but one that is not a JSON object makes
    // value() throw.
    return Post("getskininfonew", {{"ident", "-1"}}).json.value("ident", "");
}

MarketTestClient::Answer MarketTestClient::Upload(const std::string& ident, const std::string& name,
                                                  bool isPublic, const std::string& category,
                                                  const std::string& picture) {
    // The category travels in "gender", while "sex" stays "1". An empty picture selects the
    // default skin, so a test that needs an empty file must call Post itself.
    return Post("uploadfilenew",
                {{"ident", ident},
                 {"gender", category},
                 {"name", name},
                 {"description", "Description"},
                 {"is_public", isPublic ? "1" : "0"},
                 {"sex", "1"}},
                Picture{picture.empty() ? MarketTestPngs::Skin(64) : picture});
}

MarketTestClient::Answer MarketTestClient::Detail(const std::string& ident, const std::string& id,
                                                  const std::string& stat) {
    return Post("detailnew", {{"id", id}, {"ident", ident}, {"stat", stat}});
}

std::vector<std::string> MarketTestClient::Ids(const Answer& list) {
    std::vector<std::string> ids;
    if (!list.json.is_object() || !list.json.contains("list")) return ids;
    // An item without an id adds an empty string, so positions still match the list.
    for (const Json& item : list.json["list"]) ids.push_back(item.value("id", ""));
    return ids;
}

// Written by hand because nlohmann's default object sorts its keys and would lose this order. The
// id goes in unescaped, so it must hold no quotes or backslashes.
std::string MarketTestClient::Report(const std::string& id, int downloads, int fav, int like, int dislike) {
    std::string out = "{\"id\":\"";
    out += id;
    out += "\",\"download_count\":";
    out += std::to_string(downloads);
    out += ",\"fav_count\":";
    out += std::to_string(fav);
    out += ",\"like_count\":";
    out += std::to_string(like);
    out += ",\"dislike_count\":";
    out += std::to_string(dislike);
    out += '}';
    return out;
}

std::string MarketTestClient::Stat(const std::vector<std::string>& reports) {
    std::string out = "[";
    for (const std::string& report : reports) {
        // A size above 1 means a report already follows the bracket; no reports give "[]".
        if (out.size() > 1) out += ',';
        out += report;
    }
    out += ']';
    return out;
}
