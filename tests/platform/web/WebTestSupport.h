#pragma once

// Helpers shared by the web tests: stepping a client with a real clock, temporary folders,
// PNG fixtures and a throw-away certificate authority made with the openssl command.

#include <unistd.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "platform/web/WebClient.h"
#include "support/PngChunks.h"

namespace webtest {

// Steps the client every millisecond until done() holds; false when it still does not after limit.
inline bool StepUntil(WebClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A fresh empty folder under the test program's temporary folder, of this process only (ctest
// runs test cases in parallel processes), removed when the process ends.
inline std::filesystem::path FreshDir(const std::string& name) {
    struct Cleanup {
        std::vector<std::filesystem::path> dirs;
        ~Cleanup() {
            std::error_code ignored;
            for (const auto& dir : dirs) std::filesystem::remove_all(dir, ignored);
        }
    };
    static Cleanup cleanup;
    const std::filesystem::path dir =
        std::filesystem::path(QUILLMAR_TEST_TMP) / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    cleanup.dirs.push_back(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A 3x2 RGBA picture whose every pixel differs, so a flip or a channel swap shows.
inline Texture2D SamplePicture() {
    Texture2D texture(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            texture.SetPixel32(
                x, y,
                {static_cast<std::uint8_t>(40 * x + 10), static_cast<std::uint8_t>(100 * y + 20),
                 static_cast<std::uint8_t>(7 * x + 3 * y), static_cast<std::uint8_t>(255 - 30 * x)});
        }
    }
    return texture;
}

inline std::string PngBytes(const Texture2D& texture) {
    PngEncodeResult encoded = PngCodec::Encode(texture);
    if (!encoded.ok()) throw std::runtime_error(encoded.error);
    return std::string(encoded.bytes.begin(), encoded.bytes.end());
}

// A valid PNG of a 64 x 64 picture made exactly `size` bytes long by a private ancillary chunk
// ("prVt", which decoders skip) before its end; size must leave room for the chunk's 12 bytes.
inline std::string PaddedPng(std::size_t size) {
    Texture2D picture(64, 64);
    picture.SetPixel32(5, 7, {200, 30, 40, 255});
    const std::string png = PngBytes(picture);
    const std::size_t iend = png.size() - 12;
    if (size < png.size() + 12) throw std::runtime_error("no room for the padding chunk");
    const std::size_t length = size - png.size() - 12;
    std::string chunk = "prVt" + std::string(length, 'p');
    const std::uint32_t crc = PngChunks::Crc32(chunk);
    auto bigEndian = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    return png.substr(0, iend) + bigEndian(static_cast<std::uint32_t>(length)) + chunk + bigEndian(crc) +
           png.substr(iend);
}

// A CA with two server certificates it signed: one for 127.0.0.1 and localhost, one for another
// host name only; plus a second CA that signed nothing. All PEM files in dir.
struct TestCertificates {
    std::filesystem::path caCert, otherCaCert, serverCert, serverKey, wrongHostCert, wrongHostKey;

    static TestCertificates Make(const std::filesystem::path& dir) {
        TestCertificates c{dir / "ca.pem",     dir / "other-ca.pem",  dir / "server.pem",
                           dir / "server.key", dir / "wronghost.pem", dir / "wronghost.key"};
        WriteFile(dir / "server.ext",
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
        WriteFile(dir / "wronghost.ext", "subjectAltName=DNS:market.invalid\nbasicConstraints=CA:FALSE\n");
        const std::string d = "'" + dir.string() + "/";
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        const std::string ca =
            " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign ";
        const std::vector<std::string> commands = {
            "openssl req -x509 -days 2" + ec + ca + "-subj /CN=QuillmarTestCA -keyout " + d +
                "ca.key' -out " + d + "ca.pem'",
            "openssl req -x509 -days 2" + ec + ca + "-subj /CN=QuillmarOtherCA -keyout " + d +
                "other-ca.key' -out " + d + "other-ca.pem'",
            "openssl req" + ec + "-subj /CN=127.0.0.1 -keyout " + d + "server.key' -out " + d + "server.csr'",
            "openssl x509 -req -days 2 -in " + d + "server.csr' -CA " + d + "ca.pem' -CAkey " + d +
                "ca.key' -CAcreateserial -extfile " + d + "server.ext' -out " + d + "server.pem'",
            "openssl req" + ec + "-subj /CN=market.invalid -keyout " + d + "wronghost.key' -out " + d +
                "wronghost.csr'",
            "openssl x509 -req -days 2 -in " + d + "wronghost.csr' -CA " + d + "ca.pem' -CAkey " + d +
                "ca.key' -CAcreateserial -extfile " + d + "wronghost.ext' -out " + d + "wronghost.pem'",
        };
        for (const std::string& command : commands) {
            if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
                throw std::runtime_error("openssl failed: " + command);
            }
        }
        return c;
    }
};

}  // namespace webtest
