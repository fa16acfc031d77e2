#pragma once

#include <memory>

#include "platform/texture/Texture2D.h"
#include "service/SampleLook.h"

// Draws a sample character with the template painters' canvas and shading: the face, hair and
// headwear, the top, sleeves and trousers or skirt of the look, on both layers, natively at 64 or
// 128 pixels (finer detail at 128).
class SampleSkinPainter {
public:
    SampleSkinPainter() = delete;

    // A new RGBA texture of look.size pixels a side.
    static std::unique_ptr<Texture2D> Paint(const SampleLook& look);
};
