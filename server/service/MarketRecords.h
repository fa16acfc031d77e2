#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The rows the store keeps and hands back. Identities appear only as their SHA-256 hashes
// (`ownerHash`, `identHash`): the store never sees an identity itself.

// One market category. `mine` marks the category that lists the requester's own uploads.
struct MarketCategory {
    std::int64_t id = 0;
    std::string name;
    int size = 64;  // the skin size the category accepts: 64 or 128
    bool mine = false;
};

// What an upload stores.
struct NewSkin {
    std::string ownerHash;
    std::int64_t categoryId = 0;
    std::string name;
    std::string description;
    bool isPublic = true;
    int sex = 1;    // 1 = classic (Steve), 2 = slim (Alex)
    int size = 64;  // 64 or 128
    std::int64_t uploadedAt = 0;
    std::int64_t downloads = 0;
    std::string pictureKey;
    std::vector<std::uint8_t> png;
    std::string etag;
};

// One skin as lists and the detail show it (without its picture).
struct StoredSkin {
    std::int64_t id = 0;
    std::string ownerHash;
    std::int64_t categoryId = 0;
    std::string categoryName;
    std::string name;
    std::string description;
    bool isPublic = true;
    int sex = 1;
    int size = 64;
    std::int64_t uploadedAt = 0;
    std::int64_t downloads = 0;
    std::string pictureKey;
};

// The counters of a skin's detail: downloads add up, the others count identities.
struct SkinCounters {
    std::int64_t downloads = 0;
    std::int64_t likes = 0;
    std::int64_t dislikes = 0;
    std::int64_t favourites = 0;
};

// One reaction report of one identity. A state of -1 leaves that reaction alone, 0 clears it and
// 1 sets it; downloads are already limited to 0..100.
struct ReactionReport {
    std::int64_t skinId = 0;
    int downloads = 0;
    int favourite = -1;
    int like = -1;
    int dislike = -1;
};

enum class SkinOrder { Views, Time };

// Which skins a page lists. Exactly one of category, owner or search text selects them.
struct SkinQuery {
    enum class Kind { Category, Owner, Search };
    Kind kind = Kind::Category;
    std::int64_t categoryId = 0;
    std::string ownerHash;
    std::string foldedSearch;  // already folded like the stored names
    int size = 0;              // 0 = every size, else 64 or 128
    SkinOrder order = SkinOrder::Views;
    int offset = 0;
    int limit = 20;
};

// A stored picture and its strong entity tag.
struct StoredPicture {
    std::vector<std::uint8_t> png;
    std::string etag;
};

struct NewFeedback {
    std::string email;
    std::string emailFolded;
    std::string title;
    std::string content;
    std::int64_t createdAt = 0;
};

// A change of a skin's information by its owner.
struct SkinChange {
    std::int64_t skinId = 0;
    std::string ownerHash;
    std::string name;
    std::int64_t categoryId = 0;
    bool isPublic = true;
};

// The outcome of an owner-only change.
enum class OwnerChange { Done, NoSuchSkin, NotOwner };
