#pragma once

#include <string>

// One running application per data folder: an exclusive lock (flock) on "quillmar.lock" in the
// folder, held while this object lives and released by the system when the process ends, however
// it ends (a kill -9 leaves no stale lock). The folder is made when missing.
class DataFolderLock {
public:
    enum class State {
        Held,           // this process holds the folder
        HeldByAnother,  // another process holds it
        Unusable,       // the folder cannot be made, is no folder, or cannot be written
    };

    static constexpr const char* kFileName = "quillmar.lock";

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why the folder is unusable: one line naming the folder and the reason.
    const std::string& error() const { return error_; }

private:
    State state_ = State::Unusable;
    std::string error_;
    int fd_ = -1;
};
