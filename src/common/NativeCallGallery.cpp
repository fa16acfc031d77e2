/*
 * Saves PNG bytes as a new file in the gallery folder and reports the outcome by log, toast and
 * callback. The folder is an override held for the life of the process, else the album inside the
 * user's pictures folder. A save checks the permission, makes the folder, finds a free time-based
 * name and only then writes.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "platform/files/AtomicFile.h"
#include "platform/permission/Permission.h"

namespace {
std::string& galleryFolder() {
    static std::string folder;
    return folder;
}

// A variable that is set but empty counts as unset. With neither variable usable the result is
// relative to the working directory.
std::string picturesFolder() {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/Pictures";
    return "Pictures";
}

// The current time as 100-nanosecond steps since 1601-01-01 UTC.
unsigned long long timeStamp() {
    constexpr unsigned long long kSecondsFrom1601To1970 = 11644473600ULL;
    const auto since1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The sum is taken in nanoseconds and then cut to 100 ns steps; 1970-01-01 itself gives
    // 116444736000000000. Today's sum is about 1.3e19, past the signed 64-bit limit of 9.2e18 but
    // within the unsigned one of 1.8e19, so the arithmetic must stay unsigned.
    return (kSecondsFrom1601To1970 * 1000000000ULL + static_cast<unsigned long long>(since1970.count())) /
           100ULL;
}

std::string freePath(const std::string& folder) {
    std::error_code error;
    for (unsigned long long stamp = timeStamp();; ++stamp) {
        const std::string path = folder + "/" + std::to_string(stamp) + ".png";
        // With an error code, exists() answers false on failure, so a path that cannot be examined
        // ends the search and the trouble shows up in the write.
        if (!std::filesystem::exists(path, error)) return path;
    }
}
}  // namespace

std::string NativeCall::GalleryFolder() {
    if (!galleryFolder().empty()) return galleryFolder();
    return picturesFolder() + "/" + GALLERY_ALBUM;
}

void NativeCall::SetGalleryFolder(std::string folder) {
    galleryFolder() = std::move(folder);
}

void NativeCall::SavePhoto(std::span<const std::uint8_t> png, const SaveCallback& callBack,
                           bool isShowToast) {
    if (!Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite)) {
        ShowLog(NO_GALLERY_PERMISSION, true);
        if (Permission::CanOpenSettingsPage()) Permission::OpenSettingsPage();
        if (callBack) callBack(false);
        return;
    }
    const std::string folder = GalleryFolder();
    // Holds the folder first, so a failure to create it names the folder, while a later failure
    // names the file.
    std::string path = folder;
    try {
        std::filesystem::create_directories(folder);
        path = freePath(folder);
        AtomicFile::Write(path, png);
    } catch (const std::exception& error) {
        ShowLog(std::string(ConfigString::SAVE_PHOTO_FAIL) + path + " " + error.what(), isShowToast);
        if (callBack) callBack(false);
        return;
    }
    ShowLog(ConfigString::SAVE_PHOTO_SUCCESS, isShowToast);
    if (callBack) callBack(true);
}
