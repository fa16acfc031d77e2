/*
 * Opens a file, checks what was opened and reads it whole, or says why not. Read gives one of
 * three results: not found, found with a reason, or found with all the bytes. The size is checked
 * twice, by fstat before reading and by the bytes read afterwards, as the file can grow in
 * between.
 */
#include "platform/files/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace {

std::string reason(int error) {
    if (error == ELOOP) return "too many levels of symbolic links (a symbolic link loop)";
    return std::generic_category().message(error);
}

BoundedFile::Result failed(const std::string& path, const std::string& why) {
    return {true, {}, "cannot read " + path + ": " + why, why};
}

// Reads to the end or one byte past the limit; 0 or the errno of a failed read.
int readUpTo(int fd, std::size_t limit, std::string& out) {
    char buffer[64 * 1024];
    // At exactly limit bytes the loop reads once more, which tells a file that ends there from a
    // longer one; out can pass the limit by up to one buffer.
    while (out.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

BoundedFile::Result BoundedFile::Read(const std::string& path, std::size_t limit) {
    if (path.empty()) return {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Nothing there, or no folder on the way: no such file.
        if (error == ENOENT || error == ENOTDIR) return {};
        return failed(path, reason(error));
    }
    // Closes the descriptor on each return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // The checks go through the descriptor, so they hold for the very file being read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return failed(path, reason(errno));
    if (S_ISDIR(info.st_mode)) return failed(path, "it is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return failed(path, "not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        return failed(path, "larger than " + SizeText(limit));
    Result result{true, {}, {}, {}};
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    if (const int error = readUpTo(fd, limit, result.bytes)) return failed(path, reason(error));
    // The file grew while it was read.
    if (result.bytes.size() > limit) return failed(path, "larger than " + SizeText(limit));
    return result;
}

std::string BoundedFile::SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    // Only whole multiples get the larger unit: 1572864 gives "1536 KiB", 1500 gives "1500 bytes".
    if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0)
        return std::to_string(bytes / kKiB / kKiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}
