#include "library/LocalDatabaseFile.h"

#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include "library/LocalDatabaseSchema.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 1000;

// The files SQLite may keep beside a database, by suffix of the database's name.
constexpr std::array<const char*, 3> kCompanionSuffixes{"-journal", "-wal", "-shm"};

std::string timeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

bool taken(const fs::path& path) {
    if (fs::exists(fs::symlink_status(path))) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(fs::symlink_status(fs::path(path.string() + suffix)))) return true;
    }
    return false;
}

// A free name for the kept file: none of it or its companions may exist yet.
fs::path freeName(const fs::path& path, const std::string& reason) {
    const std::string base = path.string() + "." + reason + "-" + timeStamp();
    fs::path candidate(base);
    for (int n = 2; taken(candidate); ++n) candidate = fs::path(base + "-" + std::to_string(n));
    return candidate;
}

std::string quickCheck(SQLite::Database& db) {
    SQLite::Statement query(db, "PRAGMA quick_check");
    if (!query.executeStep()) return "no answer to the integrity check";
    const std::string first = query.getColumn(0).getString();
    return first == "ok" ? std::string() : first;
}

}  // namespace

LocalDatabaseFile::Check LocalDatabaseFile::Inspect(const fs::path& path) {
    std::error_code error;
    const auto status = fs::status(path, error);
    // Only "no such file" means missing: a link loop or a file where a folder should be is said
    // as what it is, never as a missing database that a fresh one would then fail to replace.
    if (error && error != std::errc::no_such_file_or_directory) {
        const std::string reason = error == std::errc::too_many_symbolic_link_levels
                                       ? "too many levels of symbolic links (a symbolic link loop)"
                                       : error.message();
        throw std::runtime_error("cannot read the database file: " + reason);
    }
    if (!fs::exists(status)) return {State::Missing, 0, {}};
    if (!fs::is_regular_file(status)) return {State::Corrupt, 0, "not a regular file"};
    try {
        SQLite::Database db(path.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
        const std::string problem = quickCheck(db);
        if (!problem.empty()) return {State::Corrupt, 0, problem};
        const int version = LocalDatabaseSchema::Version(db);
        if (version < 0) return {State::Corrupt, version, "negative schema version"};
        if (version > LocalDatabaseSchema::kCurrentVersion)
            return {State::Newer, version, "schema version " + std::to_string(version)};
        return {State::Usable, version, {}};
    } catch (const SQLite::Exception& e) {
        // Only an answer about the file's contents makes it unusable; a busy, locked or unreadable
        // file says nothing about them and reaches the caller.
        const int code = e.getErrorCode() & 0xff;
        if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) throw;
        return {State::Corrupt, 0, e.what()};
    }
}

fs::path LocalDatabaseFile::SetAside(const fs::path& path, const std::string& reason) {
    const fs::path kept = freeName(path, reason);
    // Companions first: a journal left beside a fresh database would be played into it.
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion(path.string() + suffix);
        if (fs::exists(fs::symlink_status(companion)))
            fs::rename(companion, fs::path(kept.string() + suffix));
    }
    fs::rename(path, kept);
    return kept;
}
