/*
 * Works out which file a write to a given path should land on, or words the reason there is none.
 * Resolve looks at the path without following links first, and through it only when it turns out
 * to be a symbolic link. Each outcome is either a target with an empty error or a message with an
 * empty target. Nothing is created or opened here.
 */
#include "OutputPath.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

OutputPath::Resolved refuse(const std::string& path, const std::string& why) {
    return {{}, "cannot write " + path + ": " + why};
}

std::string reason(int error) {
    if (error == ELOOP) return "too many levels of symbolic links (a symbolic link loop)";
    return std::generic_category().message(error);
}

// The folder a new file goes into must be there.
OutputPath::Resolved inExistingFolder(const std::string& path, const std::string& target) {
    const fs::path folder = fs::path(target).parent_path();
    // A bare name such as "out.png" has no parent part and goes into the current folder, so there
    // is nothing to look up.
    if (folder.empty()) return {target, {}};
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT) return refuse(path, "the folder " + folder.string() + " does not exist");
        return refuse(path, "the folder " + folder.string() + ": " + reason(errno));
    }
    if (!S_ISDIR(info.st_mode)) return refuse(path, folder.string() + " is not a folder");
    return {target, {}};
}

}  // namespace

OutputPath::Resolved OutputPath::Resolve(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return inExistingFolder(path, path);
        return refuse(path, reason(errno));
    }
    if (S_ISREG(info.st_mode)) return {path, {}};
    if (!S_ISLNK(info.st_mode)) return refuse(path, "it is " + kindOf(info.st_mode) + ", not a regular file");
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        // The link itself was found above, so what is missing here is the file it points to.
        if (errno == ENOENT) return refuse(path, "a symbolic link to nothing");
        return refuse(path, reason(errno));
    }
    if (!S_ISREG(target.st_mode))
        return refuse(path, "a symbolic link to " + kindOf(target.st_mode) + ", not to a regular file");
    std::error_code error;
    // The whole chain of links is followed to its end, so the writer's rename replaces the real
    // file and not a link on the way.
    const fs::path resolved = fs::canonical(path, error);
    if (error) return refuse(path, error.message());
    return {resolved.string(), {}};
}
