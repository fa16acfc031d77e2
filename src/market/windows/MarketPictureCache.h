#pragma once

#include <optional>
#include <string>
#include <string_view>

class DataService;
class Texture2D;
struct ListBean;

// The market picture cache: the skin PNGs of the market list, kept in the cache folder under the
// skin's id, one database row each. Only an id that is a safe file name ([A-Za-z0-9_-], 1 to 64
// characters) names a cache file; a skin with any other id is not cached (its picture still loads
// and shows), so nothing a service sends can make a path outside the cache folder.
class MarketPictureCache {
public:
    MarketPictureCache() = delete;

    static constexpr std::size_t kMaxIdLength = 64;

    static bool IsSafeId(std::string_view id);
    // Config::CACHE_IMG_DIR() + "/" + id + ".png", or none for an unsafe id.
    static std::optional<std::string> PathFor(const std::string& skinId);
    // The cached file of the skin when it exists.
    static std::optional<std::string> ExistingFile(const std::string& skinId);
    // Writes the downloaded skin into the cache and adds its row (name, id, sex, path), once: nothing
    // happens for an unsafe id or when the file exists already. True when it wrote.
    static bool Store(DataService* database, const ListBean& skin, const Texture2D& picture);
};
