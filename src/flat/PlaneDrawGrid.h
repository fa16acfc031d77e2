#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "flat/PlaneDrawCell.h"
#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"

class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Transform;

// The cells of one flat layer as one mesh: a quad per cell (uv 0..1 across the cell, so the
// vertex-colour material draws the cell's grid lines), made in creation order, column by column
// from the left and each column from the bottom row up, so triangles 2k and 2k + 1 are cell k.
// The grid object is tagged "Pixel" and carries the renderer and a mesh collider. The collider is
// one quad over the whole grid whose texture coordinate names the touched cell, so a touch ray
// tests two triangles instead of two per cell. Under the cells, when asked for, a light and dark
// checkerboard shows through transparent cells; over them, when asked for, the grid lines are
// drawn as thin bars, so they show over transparent cells too (the overlay layer's cells are
// mostly transparent, and a transparent cell draws nothing, not even its edges).
class PlaneDrawGrid {
public:
    static constexpr const char* kPixelTag = "Pixel";
    static constexpr const char* kGridName = "PixelGrid";
    static constexpr const char* kCheckerName = "PixelChecker";
    // Behind the cells, in the view's own units (the view's scale applies).
    static constexpr float kCheckerDepth = 0.01f;
    static constexpr Color kCheckerLight{0.85f, 0.86f, 0.89f, 1.0f};
    static constexpr Color kCheckerDark{0.66f, 0.68f, 0.73f, 1.0f};
    static constexpr const char* kLinesName = "PixelLines";
    // In front of the cells, in the view's own units.
    static constexpr float kLinesLift = 0.002f;
    static constexpr Color kLineColor{0.06f, 0.07f, 0.09f, 0.75f};

    PlaneDrawGrid() = default;
    PlaneDrawGrid(const PlaneDrawGrid&) = delete;
    PlaneDrawGrid& operator=(const PlaneDrawGrid&) = delete;

    // Makes the grid object (and the checkerboard, and the line bars) as children of `parent`,
    // drawn at `sortingOrder` (the checkerboard one before, the bars one after).
    void Create(Transform* parent, int sortingOrder, bool withChecker, bool withLines = false);

    // Lays out width x height cells of pitch p centred on the parent: column i to the right, row j
    // upward; turned over, the columns run from the other side (the parent is then turned by 180
    // degrees, so on screen the columns keep their order and the rows run downward). Every cell
    // starts clear at texel (0, 0).
    void Build(int width, int height, float pitch, bool turnedOver);

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t size() const { return cells_.size(); }
    // The cells in creation order (pixelList).
    std::vector<PlaneDrawCell>& cells() { return cells_; }
    const std::vector<PlaneDrawCell>& cells() const { return cells_; }
    // pixels[i, j], or null outside the grid.
    PlaneDrawCell* at(int i, int j);
    const PlaneDrawCell* at(int i, int j) const;
    // The cell under a texture coordinate of the collider quad (0..1 across the grid as laid out),
    // or null outside.
    PlaneDrawCell* cellAt(Vector2 textureCoord);
    // The centre of a cell in the grid object's local space.
    Vector3 cellCentre(int i, int j) const;

    // Pushes changed cell colours into the mesh (once per operation, not per cell).
    void Flush();
    // Grid-line widths (fractions of a cell; negative: none) on the cells and the checkerboard,
    // and the width of the line bars.
    void SetGridLines(float width1, float width2);

    GameObject* gridObject() const { return grid_; }
    GameObject* checkerObject() const { return checker_; }
    GameObject* linesObject() const { return lines_; }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    const std::shared_ptr<Mesh>& colliderMesh() const { return colliderMesh_; }
    MeshRenderer* renderer() const { return renderer_; }

private:
    friend class PlaneDrawCell;
    void setCellColor(int index, const Color& color);
    void buildChecker(int width, int height, float pitch);
    void buildCollider();
    void buildLines();

    GameObject* grid_ = nullptr;
    GameObject* checker_ = nullptr;
    GameObject* lines_ = nullptr;
    MeshRenderer* renderer_ = nullptr;
    MeshRenderer* checkerRenderer_ = nullptr;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Mesh> checkerMesh_;
    std::shared_ptr<Mesh> colliderMesh_;
    std::shared_ptr<Mesh> linesMesh_;
    float lineWidth_ = -1.0f;
    std::shared_ptr<Material> material_;
    int width_ = 0;
    int height_ = 0;
    float pitch_ = 0.0f;
    bool turnedOver_ = false;
    int checkerWidth_ = -1;
    int checkerHeight_ = -1;
    float checkerPitch_ = 0.0f;
    std::vector<PlaneDrawCell> cells_;
    std::vector<Vector3> centres_;
    std::vector<Color> colors_;  // four per cell, what the mesh shows after Flush
    bool dirty_ = false;
};
