#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A file write that failed; the message names the path and the reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes whole files so that a reader sees either the old file or the new one, never a part: the
// bytes go to a temporary file beside the target, are flushed to disk, and the temporary file is
// renamed over the target. On failure the temporary file is removed and FileWriteError is thrown.
// The folder itself is not synced: after a power cut the rename may be lost, which leaves the
// previous complete file, never a broken one.
class AtomicFile {
public:
    AtomicFile() = delete;

    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes);
};
