#pragma once

#include <memory>

#include "platform/texture/Texture2D.h"

// The conversion of a 64-pixel skin into a 128-pixel skin with the same look.
class SkinSizeConversion {
public:
    SkinSizeConversion() = delete;

    // Only the width is tested: a 64-wide image of any height converts (64x32 gives 128x64).
    static bool canConvert(const Texture2D& source) { return source.width() == 64 && source.height() > 0; }

    // A new RGBA32 texture of twice the width and height where every source pixel (i, j) becomes the
    // 2x2 block (2i..2i+1, 2j..2j+1), no smoothing, so every face lands on the same face of the
    // 128-pixel layout. nullptr when canConvert is false.
    static std::shared_ptr<Texture2D> change64To128(const Texture2D& source);
};
