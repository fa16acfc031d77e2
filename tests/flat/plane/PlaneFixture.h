/*
 * Shared ground for tests of SkinToolsPlane: patterned textures, a comparison of texels before and
 * after, and helpers that send one call to either the base or the overlay side of the plane. A
 * typical test takes a snapshot with GetPixels32, writes through write() and passes both states to
 * changed(). Config is global, so it is reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include <glm/vec2.hpp>

#include "flat/SkinToolsPlane.h"
#include "platform/texture/Texture2D.h"
#include "common/Config.h"

// Starts every test from Config's start values and gives textures whose every texel has its own
// colour, so any unintended write shows.
class PlaneFixture : public ::testing::Test {
protected:
    void SetUp() override { Config::ResetForTests(); }
    void TearDown() override { Config::ResetForTests(); }

    // The generator is seeded, so the same size and seed give the same texture on every run.
    static std::shared_ptr<Texture2D> patterned(int size, std::uint32_t seed = 1) {
        auto texture = std::make_shared<Texture2D>(size, size);
        std::mt19937 random(seed);
        std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
        for (Color32& c : pixels) {
            const std::uint32_t v = random();
            // One 32-bit draw fills the four channels, lowest byte first: 0x11223344 gives red
            // 0x44, green 0x33, blue 0x22 and alpha 0x11.
            c = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                 static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        }
        texture->SetPixels32(pixels);
        return texture;
    }

    // Texels whose bytes differ between two snapshots, bottom row first.
    static std::vector<glm::ivec2> changed(const std::vector<Color32>& before, const Texture2D& after) {
        // The snapshot must come from a texture of the same size, as both are read with one index,
        // y * width + x: texel (3, 2) of a 64-pixel skin is entry 131.
        std::vector<glm::ivec2> out;
        const auto now = after.GetPixels32();
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(after.width()) +
                               static_cast<std::size_t>(x);
                if (before[i] != now[i]) out.push_back({x, y});
            }
        }
        return out;
    }

    // Builds the colour from bytes, so it matches a stored texel exactly. Arguments belong in 0 to
    // 255; the casts wrap anything else.
    static Color exact(int r, int g, int b, int a) {
        return Color::FromColor32({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)});
    }

    // Writes one texel through the layer's write.
    static void write(SkinToolsPlane& plane, bool cloth, SkinParts part, glm::ivec2 texel, const Color& color,
                      bool isBackOrNext = false) {
        if (cloth)
            plane.setClothPartToTexture2D(part, texel, color, isBackOrNext);
        else
            plane.setPartToTexture2D(part, texel, color, isBackOrNext);
    }
    static const std::vector<OperationItem::Point>& list(SkinToolsPlane& plane, bool cloth, SkinParts part) {
        return cloth ? plane.getClothPlane(part) : plane.getSkinPlane(part);
    }
};

namespace glm {
// Placed in glm so that gtest finds it by argument-dependent lookup and prints texels as (x, y).
inline std::ostream& operator<<(std::ostream& os, const ivec2& p) {
    return os << "(" << p.x << ", " << p.y << ")";
}
}  // namespace glm
