#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <string>
#include <unordered_map>

// One SQLite connection with its prepared statements kept for reuse: each SQL text is parsed once
// per connection. A statement in use is reset when its use ends, so it never holds a read
// transaction open into the next one.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path);

    class Use {
    public:
        explicit Use(SQLite::Statement& statement) : statement_(statement) {}
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use() {
            statement_.reset();
            statement_.clearBindings();
        }
        SQLite::Statement* operator->() { return &statement_; }
        SQLite::Statement& operator*() { return statement_; }

    private:
        SQLite::Statement& statement_;
    };

    // The statement of the SQL text, prepared on first use.
    Use Prepare(const std::string& sql);
    SQLite::Database& database() { return db_; }

private:
    SQLite::Database db_;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
};
