#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Hand-made PNG bytes for the tests of decoders and size checks.
namespace PngChunks {

// The CRC-32 of PNG chunks (over a chunk's type and data).
inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
inline std::uint32_t Crc32(std::string_view data) {
    return Crc32(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
}

inline void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A real PNG whose header (IHDR at byte 8: length, type, 13 bytes of data, CRC) now claims
// width x height, its CRC fixed up; the image data stays that of the picture it was.
constexpr std::size_t kIhdrData = 16;
constexpr std::size_t kIhdrCrc = kIhdrData + 13;
inline std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                                 std::uint32_t height) {
    PutBigEndian(png, kIhdrData, width);
    PutBigEndian(png, kIhdrData + 4, height);
    PutBigEndian(png, kIhdrCrc, Crc32(png.data() + 12, 17));
    return png;
}

}  // namespace PngChunks
