/*
 * Creates and upgrades the tables of the market database. Upgrade reads the version stored in the
 * file, runs the matching step from kUpgrades and stores the next version, until the file is at
 * kCurrentVersion. A step and its new version number are committed together, so an interrupted
 * upgrade leaves the file at the version it had before.
 */
#include "service/SqliteMarketSchema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <string>

#include "service/MarketCategories.h"
#include "service/MarketStore.h"

namespace {

// Each index follows its table, which must exist by then. The category and owner indexes have the
// same column order as the sorted lists in the store, so SQLite can read those lists without a
// separate sort. upload_log does not refer to skins, so its rows outlive a deleted skin. A file
// already at version 1 does not run these statements again, so a later change of the tables needs
// a new step.
constexpr const char* kVersion1[] = {
    "CREATE TABLE categories (id INTEGER PRIMARY KEY, name TEXT NOT NULL, size INTEGER NOT NULL,"
    " position INTEGER NOT NULL, mine INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE identities (ident_hash TEXT PRIMARY KEY, created_at INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE TABLE skins (id INTEGER PRIMARY KEY AUTOINCREMENT, picture_key TEXT NOT NULL UNIQUE,"
    " owner_hash TEXT NOT NULL, category_id INTEGER NOT NULL REFERENCES categories(id),"
    " name TEXT NOT NULL, name_folded TEXT NOT NULL, description TEXT NOT NULL,"
    " is_public INTEGER NOT NULL, sex INTEGER NOT NULL, size INTEGER NOT NULL,"
    " uploaded_at INTEGER NOT NULL, download_count INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX skins_by_views ON skins (category_id, download_count DESC, uploaded_at DESC, id DESC)",
    "CREATE INDEX skins_by_time ON skins (category_id, uploaded_at DESC, id DESC)",
    "CREATE INDEX skins_by_owner ON skins (owner_hash, uploaded_at DESC, id DESC)",
    "CREATE TABLE pictures (picture_key TEXT PRIMARY KEY,"
    " skin_id INTEGER NOT NULL UNIQUE REFERENCES skins(id) ON DELETE CASCADE,"
    " png BLOB NOT NULL, etag TEXT NOT NULL)",
    "CREATE TABLE reactions (skin_id INTEGER NOT NULL REFERENCES skins(id) ON DELETE CASCADE,"
    " ident_hash TEXT NOT NULL, liked INTEGER NOT NULL, disliked INTEGER NOT NULL,"
    " collected INTEGER NOT NULL, PRIMARY KEY (skin_id, ident_hash)) WITHOUT ROWID",
    "CREATE TABLE upload_log (ident_hash TEXT NOT NULL, at INTEGER NOT NULL)",
    "CREATE INDEX upload_log_by_ident ON upload_log (ident_hash, at)",
    "CREATE TABLE feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL,"
    " email_folded TEXT NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL, created_at INTEGER NOT NULL)",
    "CREATE INDEX feedback_by_email ON feedback (email_folded, created_at)",
};

// Version 0 -> 1: the tables and the starting categories.
void upgradeTo1(SQLite::Database& db) {
    for (const char* statement : kVersion1) db.exec(statement);
    // Prepared only after the loop, because SQLite resolves the table name while it compiles the
    // statement.
    SQLite::Statement insert(
        db, "INSERT INTO categories (id, name, size, position, mine) VALUES (?, ?, ?, ?, ?)");
    int position = 0;
    for (const MarketCategory& c : MarketCategories::Defaults()) {
        insert.bind(1, c.id);
        insert.bind(2, c.name);
        insert.bind(3, c.size);
        insert.bind(4, position++);
        insert.bind(5, c.mine ? 1 : 0);
        insert.exec();
        insert.reset();
    }
}

using UpgradeStep = void (*)(SQLite::Database&);
// kUpgrades[n] takes a file from version n to version n + 1.
constexpr std::array<UpgradeStep, SqliteMarketSchema::kCurrentVersion> kUpgrades{upgradeTo1};

}  // namespace

// The query is finalized on return, so it is no longer open when Upgrade commits.
int SqliteMarketSchema::Version(SQLite::Database& db) {
    SQLite::Statement query(db, "PRAGMA user_version");
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

// A new file reads 0, runs kUpgrades[0] and commits version 1; the second round reads 1 and
// returns 1. That last round wrote nothing, and its transaction is rolled back when it goes out of
// scope.
int SqliteMarketSchema::Upgrade(SQLite::Database& db, const std::string& where) {
    int ran = 0;
    for (;;) {
        // IMMEDIATE takes the write lock first, so two processes opening one file upgrade it once.
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        const int version = Version(db);
        if (version > kCurrentVersion) {
            throw MarketStoreError("the market database " + where + " has schema version " +
                                   std::to_string(version) + ", newer than this build's " +
                                   std::to_string(kCurrentVersion) + "; it is left untouched");
        }
        if (version == kCurrentVersion) return ran;
        // There must be a step for each version below kCurrentVersion: raising the constant
        // without adding one leaves a null pointer in the array, and this call would go through
        // it.
        kUpgrades[static_cast<std::size_t>(version)](db);
        // PRAGMA takes no bound parameters; the value is this program's own version number.
        db.exec("PRAGMA user_version = " + std::to_string(version + 1));
        transaction.commit();
        ++ran;
    }
}
