/*
 * Replaces a file through a sibling in steps: mkstemp creates it, fillAndClose fills, syncs and
 * closes it, and rename moves it over the target. The helpers hand back errno values instead of
 * throwing, which lets Write unlink the sibling before fail throws.
 */
#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void fail(const std::string& path, const std::string& why) {
    throw FileWriteError("cannot write " + path + ": " + why);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that accepts no bytes sets no errno, so it is reported as a full disk rather
            // than retried forever.
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Fills the open temporary file and closes it; 0 or the errno of the first failure.
int fillAndClose(int fd, const std::vector<std::uint8_t>& bytes) {
    int error = 0;
    // mkstemp creates the file with mode 0600; without this the renamed target would be readable
    // by its owner only.
    if (::fchmod(fd, 0644) != 0) error = errno;
    if (error == 0) writeAll(fd, bytes, error);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

void AtomicFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) fail(path, reason(errno));

    int error = fillAndClose(fd, bytes);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        fail(path, reason(error));
    }
}
