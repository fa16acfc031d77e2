#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/SkinPartsTable.h"

// The fixed layout of the game's skin files: the base and overlay ("cloth") rectangles of every face
// for the classic (4-pixel arms) and the slim (3-pixel arms) model, in 64-pixel units, and the six
// body-part tags with the faces each one covers.
class SkinLayout {
public:
    SkinLayout() = delete;

    static constexpr int baseWidthHeight = 64;

    // Texture height / 64 in integer division: 1 for a 64-pixel skin, 2 for a 128-pixel skin.
    static constexpr int RatioFor(int textureHeight) { return textureHeight / baseWidthHeight; }

    // Base-layer and overlay-layer tables; isSteve picks the arm entries (12 to 23).
    static const SkinPartsTable& PartsTable(bool isSteve);
    static const SkinPartsTable& PartsClothTable(bool isSteve);

    // The six body-part tags: "Head", "Body", "LeftArm", "RightArm", "LeftLeg", "RightLeg".
    static std::span<const std::string_view> Tags();
    // The tag of the box that a face belongs to.
    static std::string_view TagOf(SkinParts part);
    // The faces that the face lookup tests for a tag, in test order (the last containing face wins);
    // empty for an unknown tag. The head's list leaves out FACE, which is the fallback.
    static std::span<const SkinParts> LookupOrder(std::string_view tag);

    // The pixels (64-pixel units, both layers) that the classic arms cover and the slim arms leave
    // out: the 2-pixel strips at the right of each arm block. A slim skin keeps them empty.
    static const std::vector<glm::ivec2>& SlimArmStripPixels();
};
