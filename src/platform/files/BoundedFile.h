#pragma once

#include <cstddef>
#include <string>

// Reads a small file of our own (settings, preferences, a skin picture) without trusting what
// sits at the path: the file is opened without blocking (a FIFO never stalls the start), must be a
// regular file after symbolic links are followed (a link to /dev/zero or a folder is refused), and
// is read only up to a limit (a larger file is refused, never read on).
class BoundedFile {
public:
    BoundedFile() = delete;

    static constexpr std::size_t kDefaultLimit = 1024 * 1024;

    struct Result {
        bool found = false;  // something is at the path (even when it could not be read)
        std::string bytes;   // the whole file when ok()
        std::string error;   // why it could not be read: "cannot read <path>: <reason>"
        std::string reason;  // the reason alone
        bool ok() const { return found && error.empty(); }
    };

    // A missing file (or a missing folder, or a file where a folder should be, on the way) is not
    // found and no error.
    static Result Read(const std::string& path, std::size_t limit = kDefaultLimit);
    // "1 MiB", "256 KiB", "100 bytes": a limit as a message shows it.
    static std::string SizeText(std::size_t bytes);
};
