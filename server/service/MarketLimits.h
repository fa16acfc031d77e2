#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The service's fixed numbers: defaults that match the client's, and the limits the service keeps.
class MarketLimits {
public:
    MarketLimits() = delete;

    // The client's defaults: it talks to this address and sends this sign in its "hash" header.
    static constexpr std::string_view kDefaultListen = "127.0.0.1:8765";
    static constexpr std::string_view kDefaultSign = "739216458";
    // Every endpoint is this path followed by its name.
    static constexpr std::string_view kApiPath = "/api/web/index.php/skinservice/";
    // Skin pictures are served under this path as <key>.png.
    static constexpr std::string_view kPicturePath = "/skins/";

    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr std::size_t kMaxSkinBytes = 64 * 1024;
    static constexpr int kPageSize = 20;
    static constexpr int kMaxPage = 10000;
    static constexpr int kMaxNameChars = 64;
    static constexpr int kMaxDescriptionChars = 200;
    static constexpr int kMaxEmailChars = 254;
    static constexpr int kMaxTitleChars = 200;
    static constexpr int kMaxContentChars = 5000;
    // The shortest reaction report a client writes, with its comma in the array:
    // {"id":"1","download_count":0,"fav_count":-1,"like_count":-1,"dislike_count":-1},
    static constexpr std::size_t kShortestClientReportBytes = 80;
    // A client sends every pending report with the next detail request, however many wait, so no
    // request body the service takes may hold more of them than this; the bound only stops "stat"
    // arrays of tiny made-up reports.
    static constexpr int kMaxReportsPerRequest = static_cast<int>(kMaxBodyBytes / kShortestClientReportBytes);
    static constexpr int kMaxDownloadsPerReport = 100;
    static constexpr int kUploadsPerHour = 30;
    static constexpr int kFeedbackPerHour = 10;
    static constexpr std::int64_t kHourSeconds = 3600;
};
