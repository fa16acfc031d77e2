#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/FileWriteError.h"

// Replaces a whole file so that a reader, and the disk after a crash or a power cut, has either the
// old file or the new one, never a part of either:
//  1. the bytes go to a new temporary file in the target's folder, named after the target plus
//     ".tmp-" and a random suffix and created exclusively, so two writers (threads or processes)
//     never share one and no existing file, such as a user's own "name.tmp", is ever opened;
//  2. every byte is written (short and interrupted writes are resumed) and synced to disk;
//  3. the temporary file is renamed over the target and the folder is synced, so the rename lasts.
// Any failure up to the rename removes the temporary file, leaves the target as it was and throws
// FileWriteError naming the target and the reason. The folder sync comes once the new file is in
// place and so is not reported: a write either fails and changes nothing, or succeeds.
// A new file gets the permissions of any newly created file (0666 less the umask). Writers of the
// same target may run at once: each rename replaces the whole file, the last one wins.
class AtomicFile {
public:
    AtomicFile() = delete;

    static void Write(const std::string& path, std::span<const std::uint8_t> bytes);
    static void Write(const std::string& path, std::string_view text);

    // True for a name this writer gives its temporary files: a name, ".tmp-" and the suffix.
    static bool IsTemporaryName(std::string_view fileName);
    // Removes the temporary files a killed writer left in a folder (not in its subfolders): regular
    // files with a temporary name, last changed at least minAge ago (so that a writer of another
    // process still at work keeps its file). Returns how many were removed.
    static int RemoveLeftovers(const std::string& folder, std::chrono::seconds minAge = {});
    static constexpr std::size_t kSuffixLength = 8;
};
