#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/TextureUploadCache.h"

class Renderer;

// Turns the scene into a draw list: the main camera's matrices and background, then every drawn
// renderer in draw order with its mesh, its world transform, its material's shader and texture
// and the grid widths "_Width1" / "_Width2" as the renderer sees them (its own values over the
// material's). Vertex colours are tinted by the material colour. No camera, nothing drawn.
class SceneDrawListBuilder {
public:
    SceneDrawListBuilder() = delete;

    static void Build(DrawList& list, TextureUploadCache& textures);
    // Appends one renderer (a renderer without a valid mesh or material adds nothing).
    static void Add(DrawList& list, TextureUploadCache& textures, const Renderer& renderer);
};
