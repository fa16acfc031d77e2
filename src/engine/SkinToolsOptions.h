#pragma once

// What the caller's settings ask of one paint call of SkinTools.
struct SkinToolsOptions {
    // Also paint the mirrored pixels across the character's mid-plane.
    bool mirror = false;
    // Paint random brightness variants of the colour (MosaicColor) instead of the colour itself.
    bool mosaic = false;
    // How far a mosaic variant's brightness may stray, in points of 0..100.
    float mosaicRange = 0.0f;
};
