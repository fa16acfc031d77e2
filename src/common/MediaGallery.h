#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The desktop's photo gallery: a folder of PNG files. Pictures are saved into the application's
// album, named after the time of the save as the count of 100-nanosecond intervals since
// 1601-01-01 UTC ("133485408000000000.png"); a name already taken (two saves in the same tick)
// moves on to the next free count, so no save overwrites another.
//
// The album is Config::GALLERY_DIR when that setting is given, else the folder named after the
// application (Config::PRODUCT_NAME) in the user's pictures folder.
class MediaGallery {
public:
    MediaGallery() = delete;

    // 100-ns intervals from 1601-01-01 to 1970-01-01.
    static constexpr std::uint64_t kTicksTo1970 = 116444736000000000ull;

    static std::string Folder();
    // $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of the user's user-dirs.dirs file
    // ($XDG_CONFIG_HOME, else ~/.config), else ~/Pictures.
    static std::string PicturesFolder();
    // The folder an XDG_PICTURES_DIR="..." line of a user-dirs.dirs text names ($HOME expanded);
    // empty when the text has none.
    static std::string PicturesFromUserDirs(std::string_view text, const std::string& home);

    static std::uint64_t Ticks(std::chrono::system_clock::time_point time);
    static std::uint64_t TicksNow();
    static std::string FileName(std::uint64_t ticks);
    // The path in `folder` of the first name from `ticks` on that no file has yet.
    static std::string FreePath(const std::string& folder, std::uint64_t ticks);

    // Writes the PNG bytes into the album (made when missing) under the first free name from
    // `ticks` on, through the atomic writer, and returns the path. Throws FileWriteError; a failed
    // save leaves no file behind.
    static std::string Save(std::span<const std::uint8_t> png, std::uint64_t ticks);
};
