#pragma once

#include <memory>

#include "platform/texture/Texture2D.h"

// The old skin layout: 64 x 32 pixels, one arm and one leg that the game draws on both sides. The
// game turns such a skin into the 64 x 64 layout by copying the arm and the leg into the rectangles
// of the left arm and left leg, each face mirrored left to right and the two side faces swapped (the
// outer side of a right limb is the inner side of a left one). The new lower half is transparent
// elsewhere; the upper half stays as it was.
class LegacySkinLayout {
public:
    LegacySkinLayout() = delete;

    static bool isLegacy(const Texture2D& skin) { return skin.width() == 64 && skin.height() == 32; }

    // A new RGBA32 64 x 64 skin; nullptr when the source is not 64 x 32.
    static std::shared_ptr<Texture2D> toModernLayout(const Texture2D& legacy);
};
