/*
 * Turns a screen's tool selection into calls on the painting engine. ModelToolState takes a
 * snapshot of Config and the preferences, Paint runs each flagged tool on the chosen layer, and
 * PaintAtSize picks the engine call for the brush size. Hit points are in texture pixels, the unit
 * HitPoint produces from a texture coordinate.
 */
#include "views3d/ModelPaintTool.h"

#include <algorithm>
#include <cmath>

#include "engine/SkinTools.h"
#include "common/Config.h"
#include "common/SettingsPrefs.h"

ModelToolState ModelToolState::Module() {
    // The values are matched to the fields by position. Most are plain bools or ints, so a swapped
    // pair would still compile and silently select the wrong tool or size; keep the order of the
    // struct here and in ModulePart.
    return {Config::MODULE_DRAW,        Config::MODULE_MOSAIC_DRAW,
            Config::MODULE_CLEAR_COLOR, Config::MODULE_FILL_COLOR,
            Config::MODULE_GET_COLOR,   Config::PAINT_SIZE,
            Config::PAINT_MOSAIC_SIZE,  Config::CLEAR_SIZE,
            Config::IS_DRAW_SKIN_3D,    EngineOptions()};
}

ModelToolState ModelToolState::ModulePart() {
    return {Config::MODULE_PART_DRAW,        Config::MODULE_PART_MOSAIC_DRAW,
            Config::MODULE_PART_CLEAR_COLOR, Config::MODULE_PART_FILL_COLOR,
            Config::MODULE_PART_GET_COLOR,   Config::PART_PAINT_SIZE,
            Config::PART_PAINT_MOSAIC_SIZE,  Config::PART_CLEAR_SIZE,
            Config::IS_DRAW_SKIN_3D_PART,    EngineOptions()};
}

SkinToolsOptions ModelToolState::EngineOptions() {
    return {Config::IS_MIRROR_DRAW, Config::MODULE_MOSAIC_DRAW || Config::MODULE_PART_MOSAIC_DRAW,
            SettingsPrefs::MosaicColorRange()};
}

void ModelPaintTool::PaintAtSize(SkinTools& skinTools, bool baseLayer, std::string_view partsTag,
                                 Vector2 hitPoint, const Color& color, int size,
                                 const SkinToolsOptions& options) {
    if (size == 1) {
        if (baseLayer) {
            skinTools.SetColor(partsTag, hitPoint, color, false, options);
        } else {
            skinTools.SetClothColor(partsTag, hitPoint, color, false, options);
        }
        return;
    }
    // Size 1 has already returned, so this only separates 4 from the rest; a tool bar stores no
    // other sizes than 1, 4 and 9.
    const bool is9Pixels = size != 4;
    if (baseLayer) {
        skinTools.SetColorPixels(partsTag, hitPoint, color, is9Pixels, options);
    } else {
        skinTools.SetClothColorPixels(partsTag, hitPoint, color, is9Pixels, options);
    }
}

void ModelPaintTool::Paint(SkinTools& skinTools, const ModelToolState& tools, std::string_view partsTag,
                           Vector2 hitPoint, const Color& paintColor) {
    const SkinToolsOptions& options = tools.engine;
    // The tools are independent tests, not alternatives: with several flags set, each one paints
    // and the later one covers the earlier where they overlap. The getColor flag is not looked at
    // here.
    if (tools.draw) {
        PaintAtSize(skinTools, tools.baseLayer, partsTag, hitPoint, paintColor, tools.paintSize, options);
    }
    // The engine turns the plain colour into a random variant per pixel while its mosaic option is set.
    if (tools.mosaicDraw) {
        PaintAtSize(skinTools, tools.baseLayer, partsTag, hitPoint, paintColor, tools.mosaicSize, options);
    }
    // Erasing is ordinary painting with a fully transparent colour, so it follows the same sizes,
    // layers and engine options as the brush.
    if (tools.clearColor) {
        PaintAtSize(skinTools, tools.baseLayer, partsTag, hitPoint, kTransparent, tools.clearSize, options);
    }
    if (tools.fillColor) {
        if (tools.baseLayer) {
            skinTools.FillColor(partsTag, hitPoint, paintColor, options);
        } else {
            skinTools.FillClothColor(partsTag, hitPoint, paintColor, options);
        }
    }
}

Vector2 ModelPaintTool::HitPoint(Vector2 textureCoord, int width, int height) {
    const auto inside = [](float value, int size) {
        // The largest float below the size. With a width of 64, coordinate 0.5 gives 32, while 1.0
        // gives 64 and is cut to just under it, so its whole part is 63, the last column. Negative
        // coordinates become 0. The size must not be negative, because clamp needs its lower bound
        // not to exceed the upper.
        const float limit = std::nextafter(static_cast<float>(size), 0.0f);
        return std::clamp(value * static_cast<float>(size), 0.0f, limit);
    };
    return {inside(textureCoord.x, width), inside(textureCoord.y, height)};
}
