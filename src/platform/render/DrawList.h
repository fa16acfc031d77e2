#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"

class Texture2D;

// One vertex as the scene renderer draws it: object-space position, texture coordinate and colour.
struct DrawVertex {
    float position[3];
    float uv[2];
    float color[4];
};

// The two materials of the scene. Both can draw grid lines: the skin material over the 64- and
// 128-texel grids of its texture, the vertex-colour material along the edges of its quad (uv 0..1
// is one cell), which is how the flat layout's cells show their grid.
enum class DrawMaterial { Skin, VertexColor };

// A texture used this frame. `pixels` is filled only when its pixels must be (re)uploaded, so the
// renderer never reads a Texture2D itself and may run on another thread than the scene.
struct DrawTexture {
    const Texture2D* key = nullptr;
    int width = 0;
    int height = 0;
    bool nearest = true;
    bool upload = false;
    // Some texel is neither clear nor opaque: what is drawn with it blends with what lies behind.
    bool translucent = false;
    std::vector<std::uint8_t> pixels;  // RGBA, rows from the bottom up, when `upload`
};

// One draw: a range of DrawList::indices with its transform and material values.
struct DrawItem {
    DrawMaterial material = DrawMaterial::Skin;
    Matrix4x4 model{1.0f};
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int texture = -1;  // index into DrawList::textures; -1 draws the vertex colours
    float width1 = -1.0f;
    float width2 = -1.0f;
    // See-through texels show a light and dark checkerboard instead of what lies behind, so erased
    // texels of a painted layer stay visible; the draw is then opaque.
    bool checker = false;
    // Blends with what lies behind (a translucent texture, vertex colour or tint): drawn after
    // everything opaque, so the parts behind it are already there.
    bool translucent = false;
    // Every texel is drawn opaque, its alpha taken as 1 (the base layer on a preview, as the game
    // draws it); the draw is then opaque.
    bool opaque = false;
};

// Everything the renderer needs for one frame, built from the scene on the scene's thread.
struct DrawList {
    bool hasCamera = false;
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    // The camera's viewport: x, y, width and height in 0..1 of the window, from the bottom-left.
    // The background fills the whole window; the items are drawn inside the viewport only.
    Vector4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Color background{0.227f, 0.247f, 0.294f, 1.0f};
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawItem> items;
    std::vector<DrawTexture> textures;
    // Textures that were drawn before and are gone now: their GPU copies can be released.
    std::vector<const Texture2D*> released;

    // Puts the translucent items after the opaque ones, each group keeping its draw order.
    void OrderForBlending();

    void Clear() {
        hasCamera = false;
        viewport = Vector4(0.0f, 0.0f, 1.0f, 1.0f);
        vertices.clear();
        indices.clear();
        items.clear();
        textures.clear();
        released.clear();
    }
};

inline void DrawList::OrderForBlending() {
    std::stable_partition(items.begin(), items.end(), [](const DrawItem& item) { return !item.translucent; });
}
