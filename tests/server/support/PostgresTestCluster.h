#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A throw-away PostgreSQL server for the tests of one test program: initdb and pg_ctl (run as the
// postgres user when the tests run as root, since the server refuses to run as root), trust
// authentication, no TCP port, a Unix socket in its own temporary folder. It starts on first use and
// stops when the program ends; each test takes a fresh database of its own.
class PostgresTestCluster {
public:
    // The program's cluster, started on the first call; null when the PostgreSQL server programs are
    // not installed, with the reason in `why`.
    static PostgresTestCluster* Shared(std::string& why);

    ~PostgresTestCluster();

    // A new empty database; returns its connection URI.
    std::string NewDatabase();
    // Runs one SQL statement in the database of the URI through psql; returns its output.
    std::string Sql(const std::string& url, const std::string& statement);

private:
    PostgresTestCluster(std::filesystem::path bin, std::filesystem::path folder);
    std::string run(const std::string& command) const;
    std::string url(const std::string& database) const;

    std::filesystem::path bin_;
    std::filesystem::path folder_;
    std::string asPostgres_;  // the prefix that runs a command as the postgres user, when root
    int databases_ = 0;
};
