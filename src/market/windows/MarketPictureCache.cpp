/*
 * Maps skin ids to PNG files in the cache folder and stores pictures there. PathFor is the one
 * place where an id becomes a path, and it asks IsSafeId first; ExistingFile and Store both go
 * through it, so any new access should too.
 */
#include "market/windows/MarketPictureCache.h"

#include <filesystem>
#include <system_error>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "library/DataService.h"
#include "market/ListBean.h"
#include "platform/texture/Texture2D.h"

namespace {
bool safeChar(char c) {
    // Neither a dot nor a slash is accepted, so an id such as "../x" fails at its first character.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
}  // namespace

bool MarketPictureCache::IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (char c : id)
        if (!safeChar(c)) return false;
    return true;
}

std::optional<std::string> MarketPictureCache::PathFor(const std::string& skinId) {
    if (!IsSafeId(skinId)) return std::nullopt;
    return Config::CACHE_IMG_DIR() + "/" + skinId + ".png";
}

std::optional<std::string> MarketPictureCache::ExistingFile(const std::string& skinId) {
    std::optional<std::string> path = PathFor(skinId);
    if (!path || !fileExists(*path)) return std::nullopt;
    return path;
}

bool MarketPictureCache::Store(DataService* database, const ListBean& skin, const Texture2D& picture) {
    const std::optional<std::string> path = PathFor(skin.id);
    if (!path || fileExists(*path)) return false;
    CommonUtils::saveCacheTexture2DToPng(picture, *path);
    // The row is optional: without a database the picture is still written and the result is still
    // true.
    if (database) database->insertCacheSkin(skin.name, skin.id, skin.sex, *path);
    return true;
}
