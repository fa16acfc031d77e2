#pragma once

#include <string_view>

// The picture addresses a market answer may hand the client (image_url): only http and https are
// fetched. A file URL, a local path or any other scheme in an answer is refused, so nothing a service
// sends makes the client read a file of this machine.
class MarketPictureUrl {
public:
    MarketPictureUrl() = delete;

    static bool IsFetchable(std::string_view url);
};
