#pragma once

#include <filesystem>
#include <string>

// Checks the local database file before it is used, and keeps a file that cannot be used aside
// under a new name, so that a fresh database can take its place without losing the old one.
class LocalDatabaseFile {
public:
    LocalDatabaseFile() = delete;

    enum class State {
        Missing,  // no file at the path
        Usable,   // an SQLite database of this version or an older one
        Corrupt,  // not a readable SQLite database
        Newer,    // made by a newer build: its schema version is above this build's
    };

    struct Check {
        State state = State::Missing;
        int version = 0;     // the file's schema version when it could be read
        std::string detail;  // why a file is not usable
    };

    // Opens the file (without creating it), runs SQLite's quick integrity check and reads the schema
    // version. A hot journal left by a crash is rolled back by the open, as on any use. Only a file
    // SQLite calls not a database or corrupt is Corrupt; any other failure (busy, locked, no access)
    // throws SQLite::Exception and the file stays where it is. A path that cannot even be looked
    // at (a symbolic link loop, a file where a folder should be) throws std::runtime_error with
    // the reason.
    static Check Inspect(const std::filesystem::path& path);

    // Renames the file, and the journal files SQLite keeps beside it, to the same name plus
    // "." + reason + "-" + the local date and time (and a counter when that name is taken), so the
    // set stays a consistent database. Never replaces an existing file; throws when a rename fails.
    // Returns the new path of the database file.
    static std::filesystem::path SetAside(const std::filesystem::path& path, const std::string& reason);
};
