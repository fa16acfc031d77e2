/*
 * Keeps skins, pictures, reactions, identities and feedback in one SQLite file. Each query or
 * change acquires a connection from the pool, prepares its statements there, binds the values and
 * copies the rows out before it returns. Changes that need several statements, or a check before
 * the write, run in an IMMEDIATE transaction that is rolled back unless commit is reached. Locals
 * are declared as connection, transaction, statements, so on any exit the statements are reset
 * first and the connection goes last.
 */
#include "service/SqliteMarketStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <mutex>

#include "service/MarketText.h"
#include "service/SqliteMarketSchema.h"

namespace {

// readSkin reads these columns by number, so the two must change together. The text ends with a
// space because the WHERE clause is appended directly.
constexpr const char* kSkinColumns =
    "SELECT s.id, s.owner_hash, s.category_id, c.name, s.name, s.description, s.is_public, s.sex,"
    " s.size, s.uploaded_at, s.download_count, s.picture_key FROM skins s"
    " JOIN categories c ON c.id = s.category_id ";

// The list selections and orders; values are always bound, never written into the text.
constexpr const char* kListWhere[] = {
    "WHERE s.category_id = ?1 AND s.is_public = 1",
    "WHERE s.owner_hash = ?2",
    "WHERE s.is_public = 1 AND instr(s.name_folded, ?3) > 0",
};
// The id as last sort key gives rows with equal counts and times a fixed order, so LIMIT and
// OFFSET pages of unchanged data neither repeat nor skip a skin. A size of 0 matches both picture
// sizes.
constexpr const char* kListOrder[] = {
    " AND (?4 = 0 OR s.size = ?4) ORDER BY s.download_count DESC, s.uploaded_at DESC, s.id DESC"
    " LIMIT ?5 OFFSET ?6",
    " AND (?4 = 0 OR s.size = ?4) ORDER BY s.uploaded_at DESC, s.id DESC LIMIT ?5 OFFSET ?6",
};

// The statement must stand on a row, that is, executeStep must just have returned true.
StoredSkin readSkin(SQLite::Statement& q) {
    StoredSkin s;
    s.id = q.getColumn(0).getInt64();
    s.ownerHash = q.getColumn(1).getString();
    s.categoryId = q.getColumn(2).getInt64();
    s.categoryName = q.getColumn(3).getString();
    s.name = q.getColumn(4).getString();
    s.description = q.getColumn(5).getString();
    s.isPublic = q.getColumn(6).getInt() == 1;
    s.sex = q.getColumn(7).getInt();
    s.size = q.getColumn(8).getInt();
    s.uploadedAt = q.getColumn(9).getInt64();
    s.downloads = q.getColumn(10).getInt64();
    s.pictureKey = q.getColumn(11).getString();
    return s;
}

// Who owns the skin, for the owner-only changes; none when there is no such skin.
std::optional<std::string> ownerOf(SqliteConnection& db, std::int64_t id) {
    auto q = db.Prepare("SELECT owner_hash FROM skins WHERE id = ?");
    q->bind(1, id);
    if (!q->executeStep()) return std::nullopt;
    return q->getColumn(0).getString();
}

// Done means here that the change is allowed, not that anything was written. Call it inside the
// transaction that makes the change, so that the skin cannot be deleted or changed by another
// connection in between.
OwnerChange ownerCheck(SqliteConnection& db, std::int64_t id, const std::string& ownerHash) {
    const auto owner = ownerOf(db, id);
    if (!owner) return OwnerChange::NoSuchSkin;
    return *owner == ownerHash ? OwnerChange::Done : OwnerChange::NotOwner;
}

// The SQL must take the key first and the time second. Both callers compare with >, so with since
// 1000 an entry at 1000 is left out and one at 1001 counts. count(*) gives a row even when nothing
// matches, so the result of executeStep needs no test.
int countSince(SqliteConnection& db, const char* sql, const std::string& key, std::int64_t since) {
    auto q = db.Prepare(sql);
    q->bind(1, key);
    q->bind(2, since);
    q->executeStep();
    return q->getColumn(0).getInt();
}

// SQLite's memory statistics take one process-wide lock for every allocation, which request
// threads would queue on; the service reads no statistics. It must be set before SQLite starts.
void withoutMemoryStatistics() {
    // sqlite3_config is not thread-safe and is refused once SQLite is initialized, so one call
    // serves all stores of the process.
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

// The comma expression turns the statistics off while path_ is being initialized, before any
// connection can be opened. This needs path_ to be declared ahead of pool_ in the class, as does
// open(), which reads path_.
SqliteMarketStore::SqliteMarketStore(std::filesystem::path path, std::size_t connections)
    : path_((withoutMemoryStatistics(), std::move(path))),
      pool_([this] { return open(); }, [](SqliteConnection&) { return true; }, connections) {
    // The acquire is inside the try as well, so a file that cannot be opened is reported as
    // MarketStoreError with its path, just like a failed upgrade.
    try {
        auto db = pool_.Acquire();
        SqliteMarketSchema::Upgrade(db->database(), path_.string());
    } catch (const SQLite::Exception& e) {
        throw MarketStoreError("cannot use the market database " + path_.string() + ": " + e.what());
    }
}

SqliteMarketStore::~SqliteMarketStore() = default;

std::unique_ptr<SqliteConnection> SqliteMarketStore::open() const {
    return std::make_unique<SqliteConnection>(path_.string());
}

std::string SqliteMarketStore::Describe() const {
    return "SQLite " + path_.string();
}

int SqliteMarketStore::SchemaVersion() {
    auto db = pool_.Acquire();
    return SqliteMarketSchema::Version(db->database());
}

std::vector<MarketCategory> SqliteMarketStore::Categories() {
    auto db = pool_.Acquire();
    auto q = db->Prepare("SELECT id, name, size, mine FROM categories ORDER BY position, id");
    std::vector<MarketCategory> out;
    while (q->executeStep()) {
        out.push_back({q->getColumn(0).getInt64(), q->getColumn(1).getString(), q->getColumn(2).getInt(),
                       q->getColumn(3).getInt() == 1});
    }
    return out;
}

bool SqliteMarketStore::HasIdentity(const std::string& identHash) {
    auto db = pool_.Acquire();
    auto q = db->Prepare("SELECT 1 FROM identities WHERE ident_hash = ?");
    q->bind(1, identHash);
    return q->executeStep();
}

void SqliteMarketStore::AddIdentity(const std::string& identHash, std::int64_t now) {
    auto db = pool_.Acquire();
    // For a known identity the insert is ignored, so the first created_at stays.
    auto q = db->Prepare("INSERT OR IGNORE INTO identities (ident_hash, created_at) VALUES (?, ?)");
    q->bind(1, identHash);
    q->bind(2, now);
    q->exec();
}

// Either all skins are stored or none: an exception before the commit rolls back the whole batch.
// The ids come back in the order of the input.
std::vector<std::int64_t> SqliteMarketStore::AddSkins(const std::vector<NewSkin>& skins) {
    auto db = pool_.Acquire();
    SQLite::Transaction transaction(db->database(), SQLite::TransactionBehavior::IMMEDIATE);
    auto skin = db->Prepare(
        "INSERT INTO skins (picture_key, owner_hash, category_id, name, name_folded,"
        " description, is_public, sex, size, uploaded_at, download_count)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    auto picture = db->Prepare("INSERT INTO pictures (picture_key, skin_id, png, etag) VALUES (?, ?, ?, ?)");
    auto upload = db->Prepare("INSERT INTO upload_log (ident_hash, at) VALUES (?, ?)");
    std::vector<std::int64_t> ids;
    for (const NewSkin& s : skins) {
        skin->bind(1, s.pictureKey);
        skin->bind(2, s.ownerHash);
        skin->bind(3, s.categoryId);
        skin->bind(4, s.name);
        // The folded name is stored beside the name because the search looks only at name_folded.
        skin->bind(5, MarketText::Fold(s.name));
        skin->bind(6, s.description);
        skin->bind(7, s.isPublic ? 1 : 0);
        skin->bind(8, s.sex);
        skin->bind(9, s.size);
        skin->bind(10, s.uploadedAt);
        skin->bind(11, s.downloads);
        skin->exec();
        // A statement must be reset before it can run again. The old bindings survive the reset,
        // but each round overwrites them all.
        skin->reset();
        // Must be read before the next insert, because pictures and upload_log have row ids of
        // their own that would replace this value.
        const std::int64_t id = db->database().getLastInsertRowid();
        picture->bind(1, s.pictureKey);
        picture->bind(2, id);
        picture->bind(3, s.png.data(), static_cast<int>(s.png.size()));
        picture->bind(4, s.etag);
        picture->exec();
        picture->reset();
        upload->bind(1, s.ownerHash);
        upload->bind(2, s.uploadedAt);
        upload->exec();
        upload->reset();
        ids.push_back(id);
    }
    transaction.commit();
    return ids;
}

// Counts log rows rather than skins, so an upload whose skin was deleted still counts.
int SqliteMarketStore::UploadsSince(const std::string& ownerHash, std::int64_t since) {
    auto db = pool_.Acquire();
    return countSince(*db, "SELECT count(*) FROM upload_log WHERE ident_hash = ? AND at > ?", ownerHash,
                      since);
}

std::int64_t SqliteMarketStore::SkinCount() {
    auto db = pool_.Acquire();
    auto q = db->Prepare("SELECT count(*) FROM skins");
    q->executeStep();
    return q->getColumn(0).getInt64();
}

// Finds private skins too; isPublic and ownerHash in the result let the caller decide who may see
// it.
std::optional<StoredSkin> SqliteMarketStore::FindSkin(std::int64_t id) {
    auto db = pool_.Acquire();
    auto q = db->Prepare(std::string(kSkinColumns) + "WHERE s.id = ?");
    q->bind(1, id);
    if (!q->executeStep()) return std::nullopt;
    return readSkin(*q);
}

std::vector<StoredSkin> SqliteMarketStore::ListSkins(const SkinQuery& query) {
    auto db = pool_.Acquire();
    // The kind is used as an index, so its values must follow the order of kListWhere: category,
    // owner, search. Three selections and two orders make at most six texts, which keeps the
    // number of cached statements per connection small.
    const std::string sql = std::string(kSkinColumns) + kListWhere[static_cast<int>(query.kind)] +
                            kListOrder[query.order == SkinOrder::Views ? 0 : 1];
    auto q = db->Prepare(sql);
    // Unused numbers stay unbound in the statement text that does not name them.
    if (query.kind == SkinQuery::Kind::Category) q->bind(1, query.categoryId);
    if (query.kind == SkinQuery::Kind::Owner) q->bind(2, query.ownerHash);
    // instr compares literally, so % and _ in the search text are ordinary characters. The text
    // must already be folded like name_folded.
    if (query.kind == SkinQuery::Kind::Search) q->bind(3, query.foldedSearch);
    q->bind(4, query.size);
    q->bind(5, query.limit);
    q->bind(6, query.offset);
    std::vector<StoredSkin> out;
    while (q->executeStep()) out.push_back(readSkin(*q));
    return out;
}

OwnerChange SqliteMarketStore::ChangeSkin(const SkinChange& change) {
    auto db = pool_.Acquire();
    // Taking the write lock before the owner check keeps the checked row unchanged until the
    // update.
    SQLite::Transaction transaction(db->database(), SQLite::TransactionBehavior::IMMEDIATE);
    const OwnerChange check = ownerCheck(*db, change.skinId, change.ownerHash);
    if (check != OwnerChange::Done) return check;
    auto q = db->Prepare(
        "UPDATE skins SET name = ?, name_folded = ?, category_id = ?, is_public = ? WHERE id = ?");
    q->bind(1, change.name);
    // Both forms of the name change together, or the search would still find the old one.
    q->bind(2, MarketText::Fold(change.name));
    q->bind(3, change.categoryId);
    q->bind(4, change.isPublic ? 1 : 0);
    q->bind(5, change.skinId);
    q->exec();
    transaction.commit();
    return OwnerChange::Done;
}

OwnerChange SqliteMarketStore::DeleteSkin(std::int64_t id, const std::string& ownerHash) {
    auto db = pool_.Acquire();
    SQLite::Transaction transaction(db->database(), SQLite::TransactionBehavior::IMMEDIATE);
    const OwnerChange check = ownerCheck(*db, id, ownerHash);
    if (check != OwnerChange::Done) return check;
    // The rows that refer to the skin go first and the skin last, so the foreign keys hold after
    // each statement. The upload_log entry stays.
    for (const char* sql : {"DELETE FROM reactions WHERE skin_id = ?",
                            "DELETE FROM pictures WHERE skin_id = ?", "DELETE FROM skins WHERE id = ?"}) {
        auto q = db->Prepare(sql);
        q->bind(1, id);
        q->exec();
    }
    transaction.commit();
    return OwnerChange::Done;
}

std::optional<StoredPicture> SqliteMarketStore::Picture(const std::string& pictureKey) {
    auto db = pool_.Acquire();
    auto q = db->Prepare("SELECT png, etag FROM pictures WHERE picture_key = ?");
    q->bind(1, pictureKey);
    if (!q->executeStep()) return std::nullopt;
    // The blob pointer is valid only until the statement is stepped or reset, so the bytes are
    // copied while q is alive. An empty blob gives a null pointer and length 0, hence an empty
    // vector.
    const SQLite::Column png = q->getColumn(0);
    const auto* bytes = static_cast<const std::uint8_t*>(png.getBlob());
    StoredPicture out{std::vector<std::uint8_t>(bytes, bytes + png.getBytes()), q->getColumn(1).getString()};
    return out;
}

// Reports are applied in their order, so for the same skin and identity a later reaction replaces
// an earlier one. A skin that is missing or hidden from the identity matches no row, and its
// report changes nothing without an error. The WHERE in the insert's SELECT also keeps SQLite from
// parsing ON CONFLICT as a join condition.
void SqliteMarketStore::ApplyReports(const std::vector<IdentityReport>& reports) {
    auto db = pool_.Acquire();
    SQLite::Transaction transaction(db->database(), SQLite::TransactionBehavior::IMMEDIATE);
    // Only skins the identity may see: public ones and its own.
    auto react = db->Prepare(
        "INSERT INTO reactions (skin_id, ident_hash, liked, disliked, collected)"
        " SELECT id, ?2, max(?3, 0), max(?4, 0), max(?5, 0) FROM skins"
        " WHERE id = ?1 AND (is_public = 1 OR owner_hash = ?2)"
        " ON CONFLICT (skin_id, ident_hash) DO UPDATE SET"
        " liked = CASE WHEN ?3 < 0 THEN liked ELSE ?3 END,"
        " disliked = CASE WHEN ?4 < 0 THEN disliked ELSE ?4 END,"
        " collected = CASE WHEN ?5 < 0 THEN collected ELSE ?5 END");
    auto download = db->Prepare(
        "UPDATE skins SET download_count = download_count + ?3"
        " WHERE id = ?1 AND (is_public = 1 OR owner_hash = ?2)");
    for (const IdentityReport& r : reports) {
        const ReactionReport& report = r.report;
        // A negative value means no statement about that reaction. With like 1 and the other two
        // -1, a new row becomes 1, 0, 0, while an existing row 0, 1, 1 becomes 1, 1, 1. If all
        // three are negative, no row is created.
        if (report.like >= 0 || report.dislike >= 0 || report.favourite >= 0) {
            react->bind(1, report.skinId);
            react->bind(2, r.identHash);
            react->bind(3, report.like);
            react->bind(4, report.dislike);
            react->bind(5, report.favourite);
            react->exec();
            react->reset();
        }
        // Downloads are added up, so sending the same report twice counts twice, unlike reactions.
        // Zero and negative numbers are skipped, so the counter cannot fall here.
        if (report.downloads > 0) {
            download->bind(1, report.skinId);
            download->bind(2, r.identHash);
            download->bind(3, report.downloads);
            download->exec();
            download->reset();
        }
    }
    transaction.commit();
}

SkinCounters SqliteMarketStore::Counters(std::int64_t skinId) {
    auto db = pool_.Acquire();
    // The LEFT JOIN keeps a skin without reactions, and coalesce turns its NULL sums into 0. GROUP
    // BY matters for an unknown id: without it the aggregate would still return one row, whereas
    // now there is none and the empty counters are returned.
    auto q = db->Prepare(
        "SELECT s.download_count, coalesce(sum(r.liked), 0), coalesce(sum(r.disliked), 0),"
        " coalesce(sum(r.collected), 0) FROM skins s"
        " LEFT JOIN reactions r ON r.skin_id = s.id WHERE s.id = ? GROUP BY s.id");
    q->bind(1, skinId);
    if (!q->executeStep()) return {};
    return {q->getColumn(0).getInt64(), q->getColumn(1).getInt64(), q->getColumn(2).getInt64(),
            q->getColumn(3).getInt64()};
}

int SqliteMarketStore::FeedbackSince(const std::string& emailFolded, std::int64_t since) {
    auto db = pool_.Acquire();
    return countSince(*db, "SELECT count(*) FROM feedback WHERE email_folded = ? AND created_at > ?",
                      emailFolded, since);
}

void SqliteMarketStore::AddFeedback(const NewFeedback& feedback) {
    auto db = pool_.Acquire();
    auto q = db->Prepare(
        "INSERT INTO feedback (email, email_folded, title, content, created_at)"
        " VALUES (?, ?, ?, ?, ?)");
    // emailFolded must come from the caller in the same form that it passes to FeedbackSince; it
    // is not derived from email here, as AddSkins does for names.
    q->bind(1, feedback.email);
    q->bind(2, feedback.emailFolded);
    q->bind(3, feedback.title);
    q->bind(4, feedback.content);
    q->bind(5, feedback.createdAt);
    q->exec();
}
