#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "service/MarketLimits.h"

// A plain HTTP client that speaks the market protocol as the wire format defines it: multipart
// POSTs to the API path with the "hash" and "package-name" headers, JSON answers.
class MarketTestClient {
public:
    using Json = nlohmann::json;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Answer {
        int status = 0;  // 0 when no HTTP answer came
        std::string body;
        Json json;  // null when the body is not JSON
        std::string code() const { return json.is_object() ? json.value("error_code", "") : ""; }
        std::string message() const { return json.is_object() ? json.value("error_msg", "") : ""; }
    };

    // The upload's picture part, named "image".
    struct Picture {
        std::string bytes;
        std::string fileName = "skinName.png";
        std::string contentType = "image/png";
    };

    explicit MarketTestClient(int port, std::string sign = std::string(MarketLimits::kDefaultSign));

    // `headers` replaces the two protocol headers when given.
    Answer Post(const std::string& endpoint, const Fields& fields, const std::optional<Picture>& picture = {},
                const std::optional<httplib::Headers>& headers = {});
    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {});

    // A fresh identity from getskininfonew.
    std::string NewIdentity();
    // Uploads a 64-pixel skin into the first 64-pixel sample category; returns the answer.
    Answer Upload(const std::string& ident, const std::string& name, bool isPublic = true,
                  const std::string& category = "2", const std::string& picture = {});
    // The detail of a skin, with reports.
    Answer Detail(const std::string& ident, const std::string& id, const std::string& stat = "[]");
    // A reaction report as the client writes it: these keys in this order, integers as numbers.
    static std::string Report(const std::string& id, int downloads, int fav, int like, int dislike);
    // The "stat" field: the reports as one JSON array.
    static std::string Stat(const std::vector<std::string>& reports);
    // The ids of a list answer, in order.
    static std::vector<std::string> Ids(const Answer& list);

    httplib::Headers ProtocolHeaders() const;
    int port() const { return port_; }

private:
    int port_;
    std::string sign_;
    httplib::Client http_;
};
