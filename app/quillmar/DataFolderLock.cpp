/*
 * Takes a non-blocking flock on a file in the data folder and keeps the outcome as a state. The
 * constructor checks the folder, opens the file and locks it, in that order. The state starts as
 * Unusable, so a failing step only has to fill in error_. The open descriptor carries the lock
 * until the destructor closes it.
 */
#include "app/quillmar/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string reason(int error) {
    if (error == ELOOP) return "too many levels of symbolic links (a symbolic link loop)";
    return std::generic_category().message(error);
}

// Empty when the folder exists (made now if missing) and is a folder.
std::string folderProblem(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // stat is judged before the creation error, so a plain file in the folder's place is reported
    // as "not a folder".
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return "cannot use the data folder " + folder + ": " + reason(errno);
    if (!S_ISDIR(info.st_mode)) return "the data folder " + folder + " is not a folder";
    if (error) return "cannot use the data folder " + folder + ": " + error.message();
    return {};
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    if ((error_ = folderProblem(folder)); !error_.empty()) return;
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // There is no O_TRUNC because another process may hold the file, and its pid must survive.
    // O_CLOEXEC keeps programs started from here from inheriting the lock.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        error_ = "cannot write in the data folder " + folder + ": " + reason(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close may change errno.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            state_ = State::HeldByAnother;
            return;
        }
        error_ = "cannot lock the data folder " + folder + ": " + reason(error);
        return;
    }
    state_ = State::Held;
    // Who holds it, for a person looking; the lock itself is the flock.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const auto written = ::write(fd_, pid.data(), pid.size());
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}
