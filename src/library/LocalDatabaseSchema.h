#pragma once

#include <span>
#include <string_view>

namespace SQLite {
class Database;
}

// The numbered versions of the local database's schema. The version lives in the file's header
// (PRAGMA user_version); 0 is a new file or one made before versions were kept. Each upgrade takes
// the file from one version to the next inside its own transaction, so a failed upgrade leaves the
// file at the version it had. A later schema adds one function to the table of upgrades.
class LocalDatabaseSchema {
public:
    LocalDatabaseSchema() = delete;

    static constexpr int kCurrentVersion = 1;

    // One table of the schema: its name and the statement that creates it when missing.
    struct Table {
        std::string_view name;
        std::string_view createSql;
    };
    // The tables of the current version.
    static std::span<const Table> Tables();

    static int Version(SQLite::Database& db);
    // Runs every upgrade from the file's version up to kCurrentVersion; returns how many ran. A file
    // newer than this build is left alone (the caller refuses it before).
    static int Upgrade(SQLite::Database& db);
    // Creates every table of the current version that is missing; existing rows stay.
    static void CreateMissingTables(SQLite::Database& db);
};
