#pragma once

#include <string>

namespace SQLite {
class Database;
}

// The numbered schema versions of the market's SQLite store, kept in the file's header
// (PRAGMA user_version; 0 is a new file). Each upgrade takes the file from one version to the next
// in its own transaction; a file from a newer build is refused and left as it is.
class SqliteMarketSchema {
public:
    SqliteMarketSchema() = delete;

    static constexpr int kCurrentVersion = 1;

    static int Version(SQLite::Database& db);
    // Upgrades the file to kCurrentVersion; returns how many upgrades ran. Throws MarketStoreError
    // for a file of a newer version.
    static int Upgrade(SQLite::Database& db, const std::string& where);
};
