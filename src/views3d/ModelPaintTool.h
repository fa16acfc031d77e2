#pragma once

#include <string_view>

#include "engine/SkinToolsOptions.h"
#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"

class SkinTools;

// The tool selection one model screen paints with: its five tool flags, its three brush sizes, its
// layer and the painting engine's options. The whole-model screen reads the MODULE_... flags of
// Config, the body-part screen its own set.
struct ModelToolState {
    bool draw = false;
    bool mosaicDraw = false;
    bool clearColor = false;
    bool fillColor = false;
    bool getColor = false;
    int paintSize = 1;
    int mosaicSize = 1;
    int clearSize = 1;
    bool baseLayer = true;  // false: the overlay ("cloth") layer
    SkinToolsOptions engine;

    // The whole-model screen's selection, read from Config now.
    static ModelToolState Module();
    // The body-part screen's selection, read from Config now.
    static ModelToolState ModulePart();
    // The engine's options of both screens, read now: mirror drawing from Config, the mosaic brush
    // while the mosaic tool of either model screen is selected, the range from the preferences.
    static SkinToolsOptions EngineOptions();
};

// Hands one touch on a model to the painting engine: the brush, the mosaic brush and the eraser at
// their sizes and the face fill, each when its flag is set, in that order, on the base or the
// overlay layer. The colour picker is the view's own business (it needs the texture and the window).
class ModelPaintTool {
public:
    ModelPaintTool() = delete;

    static constexpr Color kTransparent{0, 0, 0, 0};

    static void Paint(SkinTools& skinTools, const ModelToolState& tools, std::string_view partsTag,
                      Vector2 hitPoint, const Color& paintColor);
    // One texel at size 1, a 2x2 block at size 4, a 3x3 block at any other size.
    static void PaintAtSize(SkinTools& skinTools, bool baseLayer, std::string_view partsTag, Vector2 hitPoint,
                            const Color& color, int size, const SkinToolsOptions& options);
    // The hit's texture coordinate in texture pixels, kept inside the texture: a coordinate of
    // exactly 1 lands in the last column or row.
    static Vector2 HitPoint(Vector2 textureCoord, int width, int height);
};
