#pragma once

#include <cstddef>

// The 36 faces of the character: six boxes of six faces each. The values are fixed; they key the
// region tables and the mirror map.
enum class SkinParts : int {
    FACE = 0,
    HEAD_LEFT = 1,
    HEAD_RIGHT = 2,
    HEAD_REAR = 3,
    HEAD_TOP = 4,
    HEAD_BOTTOM = 5,
    BODY_FRONT = 6,
    BODY_LEFT = 7,
    BODY_RIGHT = 8,
    BODY_REAR = 9,
    BODY_TOP = 10,
    BODY_BOTTOM = 11,
    LEFT_ARM_FRONT = 12,
    LEFT_ARM_LEFT = 13,
    LEFT_ARM_RIGHT = 14,
    LEFT_ARM_REAR = 15,
    LEFT_ARM_TOP = 16,
    LEFT_ARM_BOTTOM = 17,
    RIGHT_ARM_FRONT = 18,
    RIGHT_ARM_LEFT = 19,
    RIGHT_ARM_RIGHT = 20,
    RIGHT_ARM_REAR = 21,
    RIGHT_ARM_TOP = 22,
    RIGHT_ARM_BOTTOM = 23,
    LEFT_LEG_FRONT = 24,
    LEFT_LEG_LEFT = 25,
    LEFT_LEG_RIGHT = 26,
    LEFT_LEG_REAR = 27,
    LEFT_LEG_TOP = 28,
    LEFT_LEG_BOTTOM = 29,
    RIGHT_LEG_FRONT = 30,
    RIGHT_LEG_LEFT = 31,
    RIGHT_LEG_RIGHT = 32,
    RIGHT_LEG_REAR = 33,
    RIGHT_LEG_TOP = 34,
    RIGHT_LEG_BOTTOM = 35,
};

inline constexpr std::size_t kSkinPartsCount = 36;

constexpr std::size_t ToIndex(SkinParts part) {
    return static_cast<std::size_t>(part);
}

constexpr SkinParts SkinPartAt(std::size_t index) {
    return static_cast<SkinParts>(static_cast<int>(index));
}
