#pragma once

#include <glm/vec2.hpp>

#include "platform/math/Color.h"

class PlaneDrawGrid;

// One cell of a flat layer's grid: its column i and row j, the texel it shows and its colour. The
// cells are the quads of one grid mesh; setting a cell's colour recolours its quad.
class PlaneDrawCell {
public:
    int i = 0;
    int j = 0;
    // The texel (x, y) of the skin the cell shows, origin bottom-left.
    glm::ivec2 PixelPosition{0, 0};

    Color GetColor() const { return color_; }
    // The colour as listed from the skin when the face was shown.
    Color GetDefaultColor() const { return defaultColor_; }
    void SetColor(const Color& color);
    void SetDefaultColor(const Color& color) { defaultColor_ = color; }
    void SetVector2Int(int x, int y) { PixelPosition = {x, y}; }

private:
    friend class PlaneDrawGrid;
    PlaneDrawGrid* grid_ = nullptr;
    int index_ = 0;  // place in creation order, and so of its quad in the mesh
    Color color_;
    Color defaultColor_;
};
