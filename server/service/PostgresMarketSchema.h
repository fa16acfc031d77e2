#pragma once

#include <string>

#include <pqxx/connection>

// The numbered schema versions of the market's PostgreSQL store, kept in the one-row table
// market_schema. Each upgrade runs in its own transaction under an advisory lock, so service
// processes starting together upgrade the database once; a database of a newer build is refused
// and left as it is.
class PostgresMarketSchema {
public:
    PostgresMarketSchema() = delete;

    static constexpr int kCurrentVersion = 1;

    static int Version(pqxx::connection& db);
    // Upgrades the database to kCurrentVersion; returns how many upgrades ran. Throws
    // MarketStoreError for a database of a newer version.
    static int Upgrade(pqxx::connection& db, const std::string& where);
};
