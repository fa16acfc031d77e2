#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/texture/Texture2D.h"

// Skin pictures from files the user chose (the gallery, the game's skin, a dropped file) and the
// files of My Skins: the size is judged on the PNG header (the first 24 bytes, whatever the file's
// size), so a picture that is no 64 x 64 or 128 x 128 skin is refused before any more of it is read;
// only a skin-sized picture is decoded, by PngCodec with the skin limits.
class SkinPictureFile {
public:
    SkinPictureFile() = delete;

    struct Size {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };

    enum class Outcome { Loaded, WrongSize, Unreadable };
    struct Result {
        Outcome outcome = Outcome::Unreadable;
        std::shared_ptr<Texture2D> texture;  // Loaded only
        Size size;                           // from the header, when it could be read
        std::string error;                   // Unreadable only
    };

    // The PNG signature and IHDR chunk's width and height at the start of a file, or nothing when
    // the bytes do not start a PNG.
    static constexpr std::size_t kHeaderBytes = 24;
    static std::optional<Size> HeaderSize(std::span<const std::uint8_t> start);
    // The same for the first bytes of a file.
    static std::optional<Size> ReadHeaderSize(const std::string& path);
    static bool IsSkinSize(Size size);

    // Reads the header, and decodes the file only when it claims a skin size; a decoded picture of
    // another size than its header claimed is refused too.
    static Result LoadSkin(const std::string& path);
};
