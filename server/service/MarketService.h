#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/MarketRecords.h"
#include "service/MarketRequest.h"
#include "service/MarketStore.h"

// The market protocol: one handler per endpoint, each turning a request into its JSON answer. The
// service keeps nothing between requests; everything lives in the store. Every answer carries
// "error_code" ("200" on success) and "error_msg".
class MarketService {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::function<std::int64_t()>;  // seconds since 1970

    // `pictureBase` is the address image_url values start with (ending in "/").
    MarketService(MarketStore& store, std::string sign, std::string pictureBase, Clock clock = SystemClock);

    static std::int64_t SystemClock();

    bool HasEndpoint(std::string_view endpoint) const;
    // Answers a request for a known endpoint. A store failure answers "500"; nothing escapes.
    Json Handle(std::string_view endpoint, const MarketRequest& request);

    // The address of a stored picture.
    std::string PictureUrl(const std::string& pictureKey) const;
    static Json Answer(std::string_view code, std::string_view message);

private:
    using Handler = Json (MarketService::*)(const MarketRequest&);
    struct Endpoint {
        std::string_view name;
        Handler handler;
    };
    static const Endpoint* findEndpoint(std::string_view name);

    Json appInfo(const MarketRequest& request);
    Json skinList(const MarketRequest& request);
    Json search(const MarketRequest& request);
    Json detail(const MarketRequest& request);
    Json upload(const MarketRequest& request);
    Json update(const MarketRequest& request);
    Json remove(const MarketRequest& request);
    Json feedback(const MarketRequest& request);

    // The hash of the request's identity when the market issued it, else none.
    std::optional<std::string> knownIdentity(const MarketRequest& request);
    std::optional<MarketCategory> category(std::int64_t id);
    Json page(const SkinQuery& query);
    Json listItem(const StoredSkin& skin) const;
    // `ident` is the requester's identity when it owns the skin, else empty.
    Json skinData(const StoredSkin& skin, const SkinCounters& counters, const std::string& ident) const;

    MarketStore& store_;
    std::string sign_;
    std::string pictureBase_;
    Clock clock_;
};
