#include "library/LocalDatabaseSchema.h"

#include <array>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace {

// Version 1: the three tables as the record types map them (table = record, column = field, in
// field order; int fields integer, string fields text).
constexpr std::array<LocalDatabaseSchema::Table, 3> kVersion1Tables{{
    {"MySkinBean",
     R"(CREATE TABLE IF NOT EXISTS "MySkinBean" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,)"
     R"( "SkinID" TEXT, "SkinName" TEXT, "SkinPath" TEXT, "SkinSize" TEXT, "SkinGender" TEXT))"},
    {"CacheSkinBean",
     R"(CREATE TABLE IF NOT EXISTS "CacheSkinBean" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,)"
     R"( "SkinName" TEXT, "SkinID" TEXT, "SkinCachePath" TEXT, "SkinGender" TEXT))"},
    {"SkinDetailCountBean",
     R"(CREATE TABLE IF NOT EXISTS "SkinDetailCountBean" ("id" TEXT PRIMARY KEY NOT NULL,)"
     R"( "download_count" INTEGER, "fav_count" INTEGER, "like_count" INTEGER, "dislike_count" INTEGER))"},
}};

void createTables(SQLite::Database& db, std::span<const LocalDatabaseSchema::Table> tables) {
    for (const auto& table : tables) db.exec(std::string(table.createSql));
}

// Version 0 -> 1: a new file, or a file from before versions were kept, which may already hold
// some of the tables and their rows.
void upgradeTo1(SQLite::Database& db) {
    createTables(db, kVersion1Tables);
}

using UpgradeStep = void (*)(SQLite::Database&);
// kUpgrades[n] takes a file from version n to version n + 1.
constexpr std::array<UpgradeStep, LocalDatabaseSchema::kCurrentVersion> kUpgrades{upgradeTo1};

void setVersion(SQLite::Database& db, int version) {
    // PRAGMA takes no bound parameters; the value is this program's own version number.
    db.exec("PRAGMA user_version = " + std::to_string(version));
}

}  // namespace

std::span<const LocalDatabaseSchema::Table> LocalDatabaseSchema::Tables() {
    return kVersion1Tables;
}

int LocalDatabaseSchema::Version(SQLite::Database& db) {
    SQLite::Statement query(db, "PRAGMA user_version");
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

int LocalDatabaseSchema::Upgrade(SQLite::Database& db) {
    int ran = 0;
    for (int version = Version(db); version >= 0 && version < kCurrentVersion; ++version) {
        SQLite::Transaction transaction(db);
        kUpgrades[static_cast<std::size_t>(version)](db);
        setVersion(db, version + 1);
        transaction.commit();
        ++ran;
    }
    return ran;
}

void LocalDatabaseSchema::CreateMissingTables(SQLite::Database& db) {
    SQLite::Transaction transaction(db);
    createTables(db, Tables());
    transaction.commit();
}
