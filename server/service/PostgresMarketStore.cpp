/*
 * Runs the market's operations as SQL over pooled libpqxx connections. The constructor upgrades
 * the schema first, so the other methods can rely on the tables. A typical method acquires a
 * connection, opens a transaction on it and passes its values as bound parameters. Reads use a
 * read_transaction; changes use pqxx::work and must reach commit(), because a work destroyed
 * earlier rolls back. The connection is declared before the transaction, so the transaction ends
 * before the connection handle is released.
 */
#include "service/PostgresMarketStore.h"

#include <algorithm>
#include <pqxx/pqxx>
#include <regex>

#include "service/MarketText.h"
#include "service/PostgresMarketSchema.h"

namespace {

// readSkin reads these columns by position, so the two must change together. The inner join leaves
// out a skin whose category row does not exist. The trailing space lets a WHERE clause be appended
// directly.
constexpr const char* kSkinColumns =
    "SELECT s.id, s.owner_hash, s.category_id, c.name, s.name, s.description, s.is_public, s.sex,"
    " s.size, s.uploaded_at, s.download_count, s.picture_key FROM skins s"
    " JOIN categories c ON c.id = s.category_id ";

// The list selections ($1 is the category, the owner hash or the folded search) and orders.
constexpr const char* kListWhere[] = {
    "WHERE s.category_id = $1::bigint AND s.is_public = 1",
    "WHERE s.owner_hash = $1",
    "WHERE s.is_public = 1 AND strpos(s.name_folded, $1) > 0",
};
// Index 0 sorts by views, index 1 by upload time. A size of 0 in $2 turns the size filter off.
// Both orders end with the id, so skins with equal counts and times keep a fixed order and paging
// with OFFSET does not shuffle them.
constexpr const char* kListOrder[] = {
    " AND ($2::int = 0 OR s.size = $2::int) ORDER BY s.download_count DESC, s.uploaded_at DESC, s.id DESC"
    " LIMIT $3 OFFSET $4",
    " AND ($2::int = 0 OR s.size = $2::int) ORDER BY s.uploaded_at DESC, s.id DESC LIMIT $3 OFFSET $4",
};

// Indexes follow the column order of kSkinColumns; a column inserted in the middle there shifts
// the numbers after it here.
StoredSkin readSkin(const pqxx::row& r) {
    StoredSkin s;
    s.id = r[0].as<std::int64_t>();
    s.ownerHash = r[1].as<std::string>();
    s.categoryId = r[2].as<std::int64_t>();
    s.categoryName = r[3].as<std::string>();
    s.name = r[4].as<std::string>();
    s.description = r[5].as<std::string>();
    s.isPublic = r[6].as<int>() == 1;
    s.sex = r[7].as<int>();
    s.size = r[8].as<int>();
    s.uploadedAt = r[9].as<std::int64_t>();
    s.downloads = r[10].as<std::int64_t>();
    s.pictureKey = r[11].as<std::string>();
    return s;
}

// Locks the skin's row for the owner-only change and says whether the change may go on.
OwnerChange ownerCheck(pqxx::work& w, std::int64_t id, const std::string& ownerHash) {
    // FOR UPDATE holds the row until the transaction ends, so no other transaction can change or
    // delete the skin between this check and the caller's write. Done means only that the owner
    // matches; nothing has been written yet.
    const pqxx::result r = w.exec_params("SELECT owner_hash FROM skins WHERE id = $1 FOR UPDATE", id);
    if (r.empty()) return OwnerChange::NoSuchSkin;
    return r[0][0].as<std::string>() == ownerHash ? OwnerChange::Done : OwnerChange::NotOwner;
}

// A connection whose transaction failed half-way cannot be told from a healthy one by libpq
// alone; an open connection with no transaction left behind is fine to reuse.
bool usable(pqxx::connection& c) {
    return c.is_open();
}

}  // namespace

// url_ is declared before pool_, so it is already set whenever the pool calls open() through the
// lambda. The lambda keeps `this`, which ties the pool to this very object.
PostgresMarketStore::PostgresMarketStore(std::string url, std::size_t connections)
    : url_(std::move(url)), pool_([this] { return open(); }, usable, connections) {
    try {
        auto db = pool_.Acquire();
        PostgresMarketSchema::Upgrade(*db, Describe());
    } catch (const pqxx::failure& e) {
        // Callers get one error type whatever libpqxx throws, and the database is named through
        // Describe(), which masks the password in the URI.
        throw MarketStoreError("cannot use the market database " + Describe() + ": " + e.what());
    }
}

PostgresMarketStore::~PostgresMarketStore() = default;

// The pool's way of making a connection. It translates libpqxx failures itself because the pool
// may need a connection long after the constructor's own catch block has gone.
std::unique_ptr<pqxx::connection> PostgresMarketStore::open() const {
    try {
        return std::make_unique<pqxx::connection>(url_);
    } catch (const pqxx::failure& e) {
        throw MarketStoreError("cannot connect to the market database " + Describe() + ": " + e.what());
    }
}

// Masks both places with one replacement each: "bob:pw@" in the authority becomes "bob:***@", and
// "?password=pw&a=1" becomes "?password=***&a=1". A URI that matches neither pattern comes back
// unchanged. The patterns are static, so they are compiled once, on the first call.
std::string PostgresMarketStore::WithoutPassword(const std::string& url) {
    // user:password@ in the authority, and a password=... query parameter.
    static const std::regex authority(R"(^(postgres(?:ql)?://[^:/@?]*):[^@/?]*@)");
    static const std::regex parameter(R"(([?&])password=[^&]*)");
    std::string out = std::regex_replace(url, authority, "$1:***@");
    return std::regex_replace(out, parameter, "$1password=***");
}

std::string PostgresMarketStore::Describe() const {
    return "PostgreSQL " + WithoutPassword(url_);
}

int PostgresMarketStore::SchemaVersion() {
    auto db = pool_.Acquire();
    return PostgresMarketSchema::Version(*db);
}

std::vector<MarketCategory> PostgresMarketStore::Categories() {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    std::vector<MarketCategory> out;
    // The id breaks ties between categories that share a position.
    for (const pqxx::row& r : t.exec("SELECT id, name, size, mine FROM categories ORDER BY position, id"))
        out.push_back({r[0].as<std::int64_t>(), r[1].as<std::string>(), r[2].as<int>(), r[3].as<int>() == 1});
    return out;
}

bool PostgresMarketStore::HasIdentity(const std::string& identHash) {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    return !t.exec_params("SELECT 1 FROM identities WHERE ident_hash = $1", identHash).empty();
}

void PostgresMarketStore::AddIdentity(const std::string& identHash, std::int64_t now) {
    auto db = pool_.Acquire();
    pqxx::work w(*db);
    // An identity that conflicts with a stored row is left as it is, so repeating the call is
    // harmless and the first created_at stays.
    w.exec_params("INSERT INTO identities (ident_hash, created_at) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                  identHash, now);
    w.commit();
}

// The whole batch is one transaction: a failure at any skin throws before commit() and none of
// them is stored. The returned ids are in the order of the input, and an empty batch returns an
// empty list.
std::vector<std::int64_t> PostgresMarketStore::AddSkins(const std::vector<NewSkin>& skins) {
    auto db = pool_.Acquire();
    pqxx::work w(*db);
    std::vector<std::int64_t> ids;
    for (const NewSkin& s : skins) {
        // The picture row below needs the generated id, so it comes back from the insert itself;
        // exec_params1 throws unless there is exactly one row. The folded name is stored beside
        // the real one because searches match on it.
        const pqxx::row r = w.exec_params1(
            "INSERT INTO skins (picture_key, owner_hash, category_id, name, name_folded, description,"
            " is_public, sex, size, uploaded_at, download_count)"
            " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11) RETURNING id",
            s.pictureKey, s.ownerHash, s.categoryId, s.name, MarketText::Fold(s.name), s.description,
            s.isPublic ? 1 : 0, s.sex, s.size, s.uploadedAt, s.downloads);
        const auto id = r[0].as<std::int64_t>();
        // The binarystring sends the image as bytes with an explicit length, so zero bytes inside
        // the PNG do not cut it short.
        w.exec_params("INSERT INTO pictures (picture_key, skin_id, png, etag) VALUES ($1, $2, $3, $4)",
                      s.pictureKey, id, pqxx::binarystring(s.png.data(), s.png.size()), s.etag);
        // UploadsSince counts these rows, not the skins. DeleteSkin leaves them in place, so
        // deleting a skin does not lower its owner's upload count.
        w.exec_params("INSERT INTO upload_log (ident_hash, at) VALUES ($1, $2)", s.ownerHash, s.uploadedAt);
        ids.push_back(id);
    }
    w.commit();
    return ids;
}

// The bound is exclusive: with `since` 1000, an upload at 1000 is not counted and one at 1001 is.
int PostgresMarketStore::UploadsSince(const std::string& ownerHash, std::int64_t since) {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    return t
        .exec_params1("SELECT count(*) FROM upload_log WHERE ident_hash = $1 AND at > $2", ownerHash,
                      since)[0]
        .as<int>();
}

std::int64_t PostgresMarketStore::SkinCount() {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    return t.exec1("SELECT count(*) FROM skins")[0].as<std::int64_t>();
}

// Private skins are found as well; the result carries ownerHash and isPublic, so the caller can
// decide who may see it.
std::optional<StoredSkin> PostgresMarketStore::FindSkin(std::int64_t id) {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    const pqxx::result r = t.exec_params(std::string(kSkinColumns) + "WHERE s.id = $1", id);
    if (r.empty()) return std::nullopt;
    return readSkin(r[0]);
}

std::vector<StoredSkin> PostgresMarketStore::ListSkins(const SkinQuery& query) {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    // The SQL is joined from constants only; the caller's text travels as a parameter. The cast
    // relies on Kind numbering Category, Owner and Search as 0, 1 and 2, the order of kListWhere.
    const std::string sql = std::string(kSkinColumns) + kListWhere[static_cast<int>(query.kind)] +
                            kListOrder[query.order == SkinOrder::Views ? 0 : 1];
    std::string selector;
    switch (query.kind) {
        case SkinQuery::Kind::Category:
            // One text parameter serves all three kinds, so the id is sent as digits and the query
            // casts it back with $1::bigint.
            selector = std::to_string(query.categoryId);
            break;
        case SkinQuery::Kind::Owner:
            selector = query.ownerHash;
            break;
        case SkinQuery::Kind::Search:
            selector = query.foldedSearch;
            break;
    }
    std::vector<StoredSkin> out;
    for (const pqxx::row& r : t.exec_params(sql, selector, query.size, query.limit, query.offset))
        out.push_back(readSkin(r));
    return out;
}

OwnerChange PostgresMarketStore::ChangeSkin(const SkinChange& change) {
    auto db = pool_.Acquire();
    pqxx::work w(*db);
    const OwnerChange check = ownerCheck(w, change.skinId, change.ownerHash);
    // Returning here drops the transaction without a commit, which also releases the row lock
    // taken by ownerCheck.
    if (check != OwnerChange::Done) return check;
    // name and name_folded must change together, or searches would go on matching the old name.
    w.exec_params(
        "UPDATE skins SET name = $1, name_folded = $2, category_id = $3, is_public = $4 WHERE id = $5",
        change.name, MarketText::Fold(change.name), change.categoryId, change.isPublic ? 1 : 0,
        change.skinId);
    w.commit();
    return OwnerChange::Done;
}

OwnerChange PostgresMarketStore::DeleteSkin(std::int64_t id, const std::string& ownerHash) {
    auto db = pool_.Acquire();
    pqxx::work w(*db);
    const OwnerChange check = ownerCheck(w, id, ownerHash);
    if (check != OwnerChange::Done) return check;
    // Rows that refer to the skin by skin_id go first and the skin last, so at no step does a
    // reaction or picture point at a skin that is gone. The single commit makes the three
    // deletions one change.
    for (const char* sql : {"DELETE FROM reactions WHERE skin_id = $1",
                            "DELETE FROM pictures WHERE skin_id = $1", "DELETE FROM skins WHERE id = $1"}) {
        w.exec_params(sql, id);
    }
    w.commit();
    return OwnerChange::Done;
}

std::optional<StoredPicture> PostgresMarketStore::Picture(const std::string& pictureKey) {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    const pqxx::result r = t.exec_params("SELECT png, etag FROM pictures WHERE picture_key = $1", pictureKey);
    if (r.empty()) return std::nullopt;
    const pqxx::binarystring png(r[0][0]);
    // The bytes are copied into a vector of their own, so the picture outlives the query result.
    return StoredPicture{std::vector<std::uint8_t>(png.data(), png.data() + png.size()),
                         r[0][1].as<std::string>()};
}

void PostgresMarketStore::ApplyReports(const std::vector<IdentityReport>& reports) {
    // Skin rows are locked in the order of their ids, so two transactions never wait on each other.
    std::vector<IdentityReport> sorted = reports;
    // The sort is stable, so reports on the same skin keep their arrival order and the later one
    // wins: like 1 followed by like 0 ends as 0. It works on a copy because the input is const.
    std::stable_sort(sorted.begin(), sorted.end(), [](const IdentityReport& a, const IdentityReport& b) {
        return a.report.skinId < b.report.skinId;
    });
    auto db = pool_.Acquire();
    pqxx::work w(*db);
    for (const IdentityReport& r : sorted) {
        const ReactionReport& report = r.report;
        // Only skins the identity may see: public ones and its own. The upsert locks the reaction
        // row, so concurrent reports of one identity end in one state.
        if (report.like >= 0 || report.dislike >= 0 || report.favourite >= 0) {
            // A missing or hidden skin selects no row, so nothing is inserted. In a new row -1
            // becomes 0 through GREATEST; in an existing row -1 keeps the stored value. With like
            // 1 and dislike -1, a new row gets 1 and 0, while a row that had disliked 1 becomes 1
            // and 1.
            w.exec_params(
                "INSERT INTO reactions (skin_id, ident_hash, liked, disliked, collected)"
                " SELECT id, $2, GREATEST($3::int, 0), GREATEST($4::int, 0), GREATEST($5::int, 0) FROM skins"
                " WHERE id = $1 AND (is_public = 1 OR owner_hash = $2)"
                " ON CONFLICT (skin_id, ident_hash) DO UPDATE SET"
                " liked = CASE WHEN $3::int < 0 THEN reactions.liked ELSE $3::int END,"
                " disliked = CASE WHEN $4::int < 0 THEN reactions.disliked ELSE $4::int END,"
                " collected = CASE WHEN $5::int < 0 THEN reactions.collected ELSE $5::int END",
                report.skinId, r.identHash, report.like, report.dislike, report.favourite);
        }
        if (report.downloads > 0) {
            // The addition happens inside the database, so two transactions adding 3 and 2 to a
            // count of 10 end at 15 instead of one overwriting the other.
            w.exec_params(
                "UPDATE skins SET download_count = download_count + $3"
                " WHERE id = $1 AND (is_public = 1 OR owner_hash = $2)",
                report.skinId, r.identHash, report.downloads);
        }
    }
    w.commit();
}

SkinCounters PostgresMarketStore::Counters(std::int64_t skinId) {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    // The LEFT JOIN keeps a skin without reactions, and coalesce turns its null sums into 0. An
    // unknown id gives no row and so default counters.
    const pqxx::result r = t.exec_params(
        "SELECT s.download_count, coalesce(sum(r.liked), 0), coalesce(sum(r.disliked), 0),"
        " coalesce(sum(r.collected), 0) FROM skins s LEFT JOIN reactions r ON r.skin_id = s.id"
        " WHERE s.id = $1 GROUP BY s.id",
        skinId);
    if (r.empty()) return {};
    return {r[0][0].as<std::int64_t>(), r[0][1].as<std::int64_t>(), r[0][2].as<std::int64_t>(),
            r[0][3].as<std::int64_t>()};
}

// Compares with the email_folded value that AddFeedback stored as given, so callers must fold the
// address the same way for both calls. The time bound is exclusive, as in UploadsSince.
int PostgresMarketStore::FeedbackSince(const std::string& emailFolded, std::int64_t since) {
    auto db = pool_.Acquire();
    pqxx::read_transaction t(*db);
    return t
        .exec_params1("SELECT count(*) FROM feedback WHERE email_folded = $1 AND created_at > $2",
                      emailFolded, since)[0]
        .as<int>();
}

void PostgresMarketStore::AddFeedback(const NewFeedback& feedback) {
    auto db = pool_.Acquire();
    pqxx::work w(*db);
    w.exec_params(
        "INSERT INTO feedback (email, email_folded, title, content, created_at) VALUES ($1, $2, $3, $4, $5)",
        feedback.email, feedback.emailFolded, feedback.title, feedback.content, feedback.createdAt);
    w.commit();
}
