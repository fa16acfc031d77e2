#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/SkinLayout.h"
#include "engine/SkinTools.h"
#include "engine/SkinToolsOptions.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/texture/Texture2D.h"

struct Pixel {
    int x, y;
    friend bool operator==(const Pixel&, const Pixel&) = default;
    friend bool operator<(const Pixel& a, const Pixel& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

// Gives each test its own folder and an empty preference store (the skin file writers keep the
// model marker there), and the options and arms the tests hand to the engine.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr bool kSteve = true;  // the classic arms
    static constexpr SkinToolsOptions kPlain{};
    static constexpr SkinToolsOptions kMirror{.mirror = true};

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        root = std::filesystem::path(QUILLMAR_TEST_TMP) / "engine" / name;
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        PlayerPrefs::Open((root / "prefs").string());
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(false);
    }

    void TearDown() override {
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(true);
    }

    // A texture of the given size with a distinct, fully deterministic colour in every pixel, so
    // that any unintended write shows.
    static std::shared_ptr<Texture2D> patterned(int width, int height, std::uint32_t seed = 1) {
        auto texture = std::make_shared<Texture2D>(width, height);
        std::mt19937 random(seed);
        std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (Color32& c : pixels) {
            const std::uint32_t v = random();
            c = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                 static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        }
        texture->SetPixels32(pixels);
        return texture;
    }

    static std::shared_ptr<Texture2D> filled(int width, int height, Color32 colour) {
        auto texture = std::make_shared<Texture2D>(width, height);
        texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(width) * height, colour));
        return texture;
    }

    static std::vector<std::uint8_t> bytes(const Texture2D& texture) {
        return {texture.data(), texture.data() + texture.byteSize()};
    }

    // Every pixel whose bytes differ between the two textures (same size), sorted.
    static std::vector<Pixel> changed(const Texture2D& before, const Texture2D& after) {
        std::vector<Pixel> out;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                if (!(before.GetPixel32(x, y) == after.GetPixel32(x, y))) out.push_back({x, y});
            }
        }
        return out;
    }

    static std::shared_ptr<Texture2D> copyOf(const Texture2D& texture) {
        auto copy = std::make_shared<Texture2D>(texture.width(), texture.height(), texture.format());
        copy->SetPixels32(texture.GetPixels32());
        return copy;
    }

    // A colour that exists exactly as bytes, so that writes and reads compare equal.
    static Color exact(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return Color::FromColor32({r, g, b, a});
    }

    std::filesystem::path root;
};
