/*
 * Makes random tokens and SHA-256 digests with OpenSSL. Both digest functions run through one
 * hashing helper and come out as lower-case hex, while tokens are packed straight from random
 * bytes into text. Nothing is kept between calls, and a failure in OpenSSL is thrown as
 * std::runtime_error rather than returned as a short or empty string.
 */
#include "service/MarketSecrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace {

std::string hex(std::span<const unsigned char> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::string sha256Hex(const void* data, std::size_t size) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    // EVP_Digest sets length to the bytes it wrote, 32 for SHA-256, so the unused rest of the
    // larger buffer stays out of the hex.
    return hex(std::span(digest.data(), length));
}

}  // namespace

std::string MarketSecrets::NewToken() {
    std::array<unsigned char, 16> bits{};
    if (RAND_bytes(bits.data(), static_cast<int>(bits.size())) != 1)
        throw std::runtime_error("the random source failed");
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    unsigned buffer = 0;
    int bitsHeld = 0;
    for (unsigned char b : bits) {
        buffer = (buffer << 8) | b;
        bitsHeld += 8;
        while (bitsHeld >= 6) {
            bitsHeld -= 6;
            out += kAlphabet[(buffer >> bitsHeld) & 63];
        }
    }
    // 16 bytes are 128 bits: 21 full groups of 6 use 126, and the last 2 are shifted up by 4 to
    // make the 22nd character.
    if (bitsHeld > 0) out += kAlphabet[(buffer << (6 - bitsHeld)) & 63];
    return out;
}

std::string MarketSecrets::Hash(std::string_view text) {
    return sha256Hex(text.data(), text.size());
}

std::string MarketSecrets::EntityTag(std::span<const std::uint8_t> bytes) {
    std::string tag = "\"";
    tag += sha256Hex(bytes.data(), bytes.size());
    tag += '"';
    return tag;
}
