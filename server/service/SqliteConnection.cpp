#include "service/SqliteConnection.h"

SqliteConnection::SqliteConnection(const std::string& path)
    : db_(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 5000) {
    db_.exec("PRAGMA journal_mode = WAL");
    db_.exec("PRAGMA synchronous = NORMAL");
    db_.exec("PRAGMA foreign_keys = ON");
    // A small page cache per connection (there may be one per request thread); the operating system
    // caches the file for all of them.
    db_.exec("PRAGMA cache_size = -256");
}

SqliteConnection::Use SqliteConnection::Prepare(const std::string& sql) {
    std::unique_ptr<SQLite::Statement>& statement = statements_[sql];
    if (!statement) statement = std::make_unique<SQLite::Statement>(db_, sql);
    return Use(*statement);
}
