#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/SkinElement.h"
#include "engine/SkinParts.h"

// Mirror drawing across the character's vertical mid-plane. Centre faces are cut in half by the
// plane and mirror onto themselves; every other face mirrors onto a face of the other side, which
// has the same size in both models and both layers.
class SkinMirror {
public:
    SkinMirror() = delete;

    // FACE, HEAD_REAR, HEAD_TOP, HEAD_BOTTOM, BODY_FRONT, BODY_REAR, BODY_TOP, BODY_BOTTOM as bits.
    static constexpr std::uint64_t kCentreFaces = 0xE79;

    static constexpr bool IsCentreFace(SkinParts part) { return ((kCentreFaces >> ToIndex(part)) & 1u) != 0; }

    struct Target {
        SkinParts part;
        std::string_view tag;  // the box of the mirror face
    };
    // The mirror face of a side face; a centre face maps to itself.
    static Target Opposite(SkinParts part);

    // The mirror of pixel p inside a centre face (x0, y0, w, h): the column flips, the row stays.
    static constexpr glm::ivec2 InPlane(const SkinElement& face, glm::ivec2 p) {
        return {2 * face.GetX() + face.GetWidth() - 1 - p.x, p.y};
    }
    // The mirror of pixel p of face onto face mirror: the column flips, the row keeps its distance
    // from the top edge.
    static constexpr glm::ivec2 ToPlane(const SkinElement& face, const SkinElement& mirror, glm::ivec2 p) {
        return {mirror.GetX() + (face.GetX() + face.GetWidth() - 1 - p.x),
                p.y - (face.GetY() + face.GetHeigth()) + (mirror.GetY() + mirror.GetHeigth())};
    }
};
