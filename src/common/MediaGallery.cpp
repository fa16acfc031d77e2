/*
 * Chooses the gallery folder and saves PNG pictures there under names made from a tick count. The
 * folder comes from the configuration or, failing that, from the desktop's pictures setting plus
 * the product name. Save creates the folder first, then looks for an unused name, then writes
 * through the atomic writer.
 */
#include "common/MediaGallery.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/Config.h"
#include "platform/files/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, which must not reach the std::string constructor;
    // unset and empty thus look the same to callers.
    return value ? std::string(value) : std::string();
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file counts as empty, so the folder search moves on to its next choice.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string MediaGallery::Folder() {
    if (!Config::GALLERY_DIR.empty()) return Config::GALLERY_DIR;
    return (fs::path(PicturesFolder()) / Config::PRODUCT_NAME).string();
}

// Returns the first usable entry, or empty text when there is none. With home "/home/a", the line
// XDG_PICTURES_DIR="$HOME/Photos" gives "/home/a/Photos".
std::string MediaGallery::PicturesFromUserDirs(std::string_view text, const std::string& home) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = trimmed(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        if (line.substr(0, key.size()) != key) continue;
        line = line.substr(key.size());
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            line = line.substr(1, line.size() - 2);
        if (line.substr(0, 5) == "$HOME") return home + std::string(line.substr(5));
        // A relative path is skipped and the search goes on with the following lines.
        if (!line.empty() && line.front() == '/') return std::string(line);
    }
    return {};
}

// Tries the environment variable, then user-dirs.dirs in the configuration folder, then "Pictures"
// under the home folder, or under the current directory when HOME is unset.
std::string MediaGallery::PicturesFolder() {
    if (std::string folder = environment("XDG_PICTURES_DIR"); !folder.empty()) return folder;
    const std::string home = environment("HOME");
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (!config.empty()) {
        const std::string folder = PicturesFromUserDirs(readText(fs::path(config) / "user-dirs.dirs"), home);
        if (!folder.empty()) return folder;
    }
    return (fs::path(home.empty() ? "." : home) / "Pictures").string();
}

std::uint64_t MediaGallery::Ticks(std::chrono::system_clock::time_point time) {
    const auto since1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
    // A tick is 100 nanoseconds, so one second adds 10,000,000.
    return kTicksTo1970 + static_cast<std::uint64_t>(since1970.count() / 100);
}

std::uint64_t MediaGallery::TicksNow() {
    return Ticks(std::chrono::system_clock::now());
}

std::string MediaGallery::FileName(std::uint64_t ticks) {
    return std::to_string(ticks) + ".png";
}

std::string MediaGallery::FreePath(const std::string& folder, std::uint64_t ticks) {
    for (;; ++ticks) {
        const fs::path path = fs::path(folder) / FileName(ticks);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as taken and the
        // next tick is tried. A status that cannot be read counts as free, which ends the loop and
        // leaves the failure to the write.
        if (!fs::exists(fs::symlink_status(path, error))) return path.string();
    }
}

std::string MediaGallery::Save(std::span<const std::uint8_t> png, std::uint64_t ticks) {
    const std::string folder = Folder();
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(folder, error);
    if (error) throw FileWriteError("cannot create the gallery folder " + folder + ": " + error.message());
    const std::string path = FreePath(folder, ticks);
    AtomicFile::Write(path, png);
    return path;
}
