#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The checks of an uploaded skin picture, and the picture as it is stored.
class SkinUpload {
public:
    SkinUpload() = delete;

    struct Result {
        std::vector<std::uint8_t> png;  // re-encoded as an RGBA PNG, no foreign chunks
        int size = 0;                   // 64 or 128
        std::string error;              // empty when the picture is fine
    };

    // Accepts a PNG of at most 64 KiB that decodes with the project's decoder and is exactly 64 x 64
    // or 128 x 128. The header's size is checked before decoding, so a small file that claims a huge
    // picture never reaches the decoder.
    static Result Check(std::span<const std::uint8_t> file);
};
