#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The secrets of the market: identities and picture keys drawn from the operating system's random
// source, and the one-way hash under which identities are stored.
class MarketSecrets {
public:
    MarketSecrets() = delete;

    // 128 random bits as URL-safe base64 without padding (22 characters).
    static std::string NewToken();
    // The SHA-256 of the text, as 64 lower-case hex digits.
    static std::string Hash(std::string_view text);
    // A strong entity tag of the bytes: the quoted hex SHA-256.
    static std::string EntityTag(std::span<const std::uint8_t> bytes);
};
