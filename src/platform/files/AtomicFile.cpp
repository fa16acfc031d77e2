#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

namespace {

constexpr int kNameAttempts = 100;
constexpr std::size_t kSuffixLength = AtomicFile::kSuffixLength;
constexpr std::string_view kTemporaryMark = ".tmp-";

[[noreturn]] void fail(const std::string& path, int error) {
    throw FileWriteError("cannot write " + path + ": " + std::generic_category().message(error));
}

// Random letters and digits for a temporary name. Each thread has its own generator, seeded again
// in a forked child so that parent and child do not draw the same names.
std::string randomSuffix() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local pid_t seededFor = 0;
    thread_local std::mt19937_64 generator;
    if (seededFor != ::getpid()) {
        std::random_device device;
        std::seed_seq seed{device(), device(), static_cast<unsigned>(::getpid())};
        generator.seed(seed);
        seededFor = ::getpid();
    }
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string suffix(kSuffixLength, '0');
    for (char& c : suffix) c = kChars[pick(generator)];
    return suffix;
}

// Creates a file beside the target under a name no file has yet (O_EXCL); its descriptor, or -1
// with the errno in `error`.
int createTemporary(const std::string& path, std::string& temporary, int& error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = path + std::string(kTemporaryMark) + randomSuffix();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST && errno != EINTR) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

// 0, or the errno of the failed write; a write that makes no progress counts as a full disk.
int writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int syncDescriptor(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Fills, syncs and closes the temporary file; 0 or the errno of the first failure.
int fillAndClose(int fd, const std::uint8_t* data, std::size_t size) {
    int error = writeAll(fd, data, size);
    if (error == 0) error = syncDescriptor(fd);
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// Makes the rename itself durable. A folder that cannot be opened or synced (some file systems
// refuse) leaves the new file in place all the same.
void syncFolder(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    syncDescriptor(fd);
    ::close(fd);
}

void writeBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    if (path.empty()) fail(path, ENOENT);
    std::string temporary;
    int error = 0;
    const int fd = createTemporary(path, temporary, error);
    if (fd < 0) fail(path, error);

    error = fillAndClose(fd, data, size);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        fail(path, error);
    }
    syncFolder(path);
}

}  // namespace

void AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    writeBytes(path, bytes.data(), bytes.size());
}

void AtomicFile::Write(const std::string& path, std::string_view text) {
    writeBytes(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool AtomicFile::IsTemporaryName(std::string_view fileName) {
    const std::size_t tail = kTemporaryMark.size() + kSuffixLength;
    if (fileName.size() <= tail) return false;
    const std::string_view end = fileName.substr(fileName.size() - tail);
    if (end.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
    for (char c : end.substr(kTemporaryMark.size())) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

int AtomicFile::RemoveLeftovers(const std::string& folder, std::chrono::seconds minAge) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return 0;
    const auto newest = fs::file_time_type::clock::now() - minAge;
    int removed = 0;
    for (const fs::directory_entry& entry : entries) {
        if (!IsTemporaryName(entry.path().filename().string())) continue;
        // A symbolic link or a folder under such a name is not one of ours.
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (minAge.count() > 0 && entry.last_write_time(error) > newest) continue;
        if (fs::remove(entry.path(), error)) ++removed;
    }
    return removed;
}
