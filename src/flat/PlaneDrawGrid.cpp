/*
 * Shows a face as a grid of coloured cells held in one mesh. Create makes the scene objects once,
 * and Build refills their meshes whenever another face or size is shown. Setting a cell's colour
 * changes a colour array in memory, and Flush uploads that array, so colour changes stay invisible
 * until it runs. Hits take the way back: the collider's uv goes into cellAt, which returns the
 * cell to paint.
 */
#include "flat/PlaneDrawGrid.h"

#include <algorithm>
#include <array>

#include "platform/runtime/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"

namespace {

// A quad's corners in the order bottom-left, top-left, top-right, bottom-right; the two triangles
// (0, 1, 2) and (0, 2, 3) face -z, towards the camera.
constexpr std::array<Vector2, 4> kCorners = {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)};
// In the same corner order as kCorners; the two are read with one index.
constexpr std::array<Vector2, 4> kCornerUv = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
constexpr std::array<int, 6> kQuadTriangles = {0, 1, 2, 0, 2, 3};

// firstVertex is the index the quad's first corner will get, so callers pass the vertex count
// before they append the corners.
void appendQuad(std::vector<int>& triangles, int firstVertex) {
    for (int corner : kQuadTriangles) triangles.push_back(firstVertex + corner);
}

GameObject* meshObject(const char* name, Transform* parent, const std::shared_ptr<Mesh>& mesh,
                       const std::shared_ptr<Material>& material, int sortingOrder, MeshRenderer*& renderer) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>(mesh);
    renderer = go->AddComponent<MeshRenderer>(material);
    renderer->SetSortingOrder(sortingOrder);
    return go;
}

}  // namespace

// A cell that belongs to no grid just stores the colour.
void PlaneDrawCell::SetColor(const Color& color) {
    color_ = color;
    if (grid_) grid_->setCellColor(index_, color);
}

void PlaneDrawGrid::Create(Transform* parent, int sortingOrder, bool withChecker, bool withLines) {
    // Cells, lines and checker share this one material; what differs between them is set on their
    // renderers.
    material_ = std::make_shared<Material>(ShaderKind::VertexColor, "planeCell");
    mesh_ = std::make_shared<Mesh>("planeGrid");
    grid_ = meshObject(kGridName, parent, mesh_, material_, sortingOrder, renderer_);
    grid_->SetTag(kPixelTag);
    colliderMesh_ = std::make_shared<Mesh>("planeGridCollider");
    grid_->AddComponent<MeshCollider>(colliderMesh_);
    if (withLines) {
        linesMesh_ = std::make_shared<Mesh>("planeGridLines");
        MeshRenderer* linesRenderer = nullptr;
        // Lines sort one above the cells and the checker one below. Their small z offsets point
        // the same way: lines towards the camera, checker behind.
        lines_ = meshObject(kLinesName, parent, linesMesh_, material_, sortingOrder + 1, linesRenderer);
        lines_->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -kLinesLift));
        // Hidden until buildLines has a grid and a line width to draw.
        lines_->SetActive(false);
    }
    if (!withChecker) return;
    checkerMesh_ = std::make_shared<Mesh>("planeChecker");
    checker_ = meshObject(kCheckerName, parent, checkerMesh_, material_, sortingOrder - 1, checkerRenderer_);
    checker_->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, kCheckerDepth));
}

// Replaces all cells, so cell pointers obtained before this call must not be used after it. The
// new cells start with default colours and clear quads; the caller has to colour them and flush.
void PlaneDrawGrid::Build(int width, int height, float pitch, bool turnedOver) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pitch_ = pitch;
    turnedOver_ = turnedOver;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    const float q = pitch * 0.5f;
    // Centres the grid on the origin: 8 columns at pitch 0.2 give 8 * 0.1 - 0.1 = 0.7, so the cell
    // centres run from -0.7 to 0.7.
    const float offsetX = static_cast<float>(width_) * q - q;
    const float offsetY = static_cast<float>(height_) * q - q;

    cells_.assign(count, PlaneDrawCell{});
    centres_.resize(count);
    colors_.assign(count * 4, Color::Clear());
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    vertices.reserve(count * 4);
    uv.reserve(count * 4);
    triangles.reserve(count * 6);
    int k = 0;
    for (int i = 0; i < width_; ++i) {
        // Turning over mirrors the position alone: column 0 then lies at +offsetX but keeps i = 0,
        // so callers address the same cell either way.
        const float x =
            turnedOver ? offsetX - static_cast<float>(i) * pitch : static_cast<float>(i) * pitch - offsetX;
        // Cells are numbered column by column, which at() and setCellColor rely on: with height
        // 12, cell (2, 3) is number 2 * 12 + 3 = 27 and owns vertices 108 to 111.
        for (int j = 0; j < height_; ++j, ++k) {
            const float y = static_cast<float>(j) * pitch - offsetY;
            PlaneDrawCell& cell = cells_[static_cast<std::size_t>(k)];
            cell.i = i;
            cell.j = j;
            cell.grid_ = this;
            cell.index_ = k;
            centres_[static_cast<std::size_t>(k)] = Vector3(x, y, 0.0f);
            appendQuad(triangles, static_cast<int>(vertices.size()));
            for (std::size_t c = 0; c < kCorners.size(); ++c) {
                vertices.emplace_back(x + kCorners[c].x * q, y + kCorners[c].y * q, 0.0f);
                uv.push_back(kCornerUv[c]);
            }
        }
    }
    if (mesh_) {
        // The old triangles go first, so that none of them refers to a vertex missing from a
        // smaller new grid.
        mesh_->SetTriangles({});
        mesh_->SetVertices(std::move(vertices));
        mesh_->SetUVs(std::move(uv));
        mesh_->SetColors(colors_);
        mesh_->SetTriangles(std::move(triangles));
    }
    // The colours were uploaded with the mesh just above, so nothing is pending.
    dirty_ = false;
    if (colliderMesh_) buildCollider();
    if (linesMesh_) buildLines();
    if (checkerMesh_) buildChecker(width_, height_, pitch);
}

// Hits use one quad for the whole grid. Its uv runs from 0 to 1 across all cells, as cellAt
// expects, while the visible mesh restarts its uv in each cell.
void PlaneDrawGrid::buildCollider() {
    const float halfW = static_cast<float>(width_) * pitch_ * 0.5f;
    const float halfH = static_cast<float>(height_) * pitch_ * 0.5f;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    for (std::size_t c = 0; c < kCorners.size(); ++c) {
        vertices.emplace_back(kCorners[c].x * halfW, kCorners[c].y * halfH, 0.0f);
        uv.push_back(kCornerUv[c]);
    }
    colliderMesh_->SetTriangles({});
    colliderMesh_->SetVertices(std::move(vertices));
    colliderMesh_->SetUVs(std::move(uv));
    colliderMesh_->SetTriangles({kQuadTriangles.begin(), kQuadTriangles.end()});
}

void PlaneDrawGrid::buildChecker(int width, int height, float pitch) {
    // The same for turned-over faces: the pattern is symmetric, so it is kept while the shape stays.
    if (width == checkerWidth_ && height == checkerHeight_ && pitch == checkerPitch_) return;
    checkerWidth_ = width;
    checkerHeight_ = height;
    checkerPitch_ = pitch;
    // q is half a cell and also the side of one checker square; half is half that side. At pitch
    // 0.2 they are 0.1 and 0.05, which puts the square centres 0.05 from the cell's centre on both
    // axes.
    const float q = pitch * 0.5f;
    const float half = q * 0.5f;
    const float offsetX = static_cast<float>(width) * q - q;
    const float offsetY = static_cast<float>(height) * q - q;
    const std::size_t squares = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    vertices.reserve(squares * 4);
    uv.reserve(squares * 4);
    colors.reserve(squares * 4);
    triangles.reserve(squares * 6);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const Vector2 centre(static_cast<float>(i) * pitch - offsetX,
                                 static_cast<float>(j) * pitch - offsetY);
            // Four squares per cell; their uv stays within the cell's 0..1, so grid lines fall on
            // the cell edges only.
            for (int a = 0; a < 2; ++a) {
                for (int b = 0; b < 2; ++b) {
                    const Vector2 squareCentre = centre + Vector2((a - 0.5f) * q, (b - 0.5f) * q);
                    // Squares on one diagonal are dark and the others light. The 2 x 2 block is
                    // the same in each cell, so the pattern runs on across cell borders.
                    const Color color = (a + b) % 2 == 0 ? kCheckerDark : kCheckerLight;
                    appendQuad(triangles, static_cast<int>(vertices.size()));
                    for (std::size_t c = 0; c < kCorners.size(); ++c) {
                        vertices.emplace_back(squareCentre.x + kCorners[c].x * half,
                                              squareCentre.y + kCorners[c].y * half, 0.0f);
                        // Square a = 1 covers u from 0.5 to 1, the right half of its cell.
                        uv.emplace_back((static_cast<float>(a) + kCornerUv[c].x) * 0.5f,
                                        (static_cast<float>(b) + kCornerUv[c].y) * 0.5f);
                        colors.push_back(color);
                    }
                }
            }
        }
    }
    checkerMesh_->SetTriangles({});
    checkerMesh_->SetVertices(std::move(vertices));
    checkerMesh_->SetUVs(std::move(uv));
    checkerMesh_->SetColors(std::move(colors));
    checkerMesh_->SetTriangles(std::move(triangles));
}

// Gives null outside the grid, so callers can pass unchecked neighbours of a cell.
PlaneDrawCell* PlaneDrawGrid::at(int i, int j) {
    if (i < 0 || j < 0 || i >= width_ || j >= height_) return nullptr;
    return &cells_[static_cast<std::size_t>(i) * static_cast<std::size_t>(height_) +
                   static_cast<std::size_t>(j)];
}

// The cast merely reuses the lookup above, which changes nothing.
const PlaneDrawCell* PlaneDrawGrid::at(int i, int j) const {
    return const_cast<PlaneDrawGrid*>(this)->at(i, j);
}

// Expects the uv of the collider's quad. With 8 columns, u = 0.3 falls in column 2, or in column 5
// when the grid is turned over. An empty grid yields null.
PlaneDrawCell* PlaneDrawGrid::cellAt(Vector2 textureCoord) {
    if (textureCoord.x < 0.0f || textureCoord.y < 0.0f || textureCoord.x > 1.0f || textureCoord.y > 1.0f)
        return nullptr;
    // u = 1 (the far edge) belongs to the last column, not beyond it.
    const int column = std::min(static_cast<int>(textureCoord.x * static_cast<float>(width_)), width_ - 1);
    const int row = std::min(static_cast<int>(textureCoord.y * static_cast<float>(height_)), height_ - 1);
    // Turned over, column i lies on the other side of the grid object.
    return at(turnedOver_ ? width_ - 1 - column : column, row);
}

// The centre is relative to the grid object and already mirrored if the grid is turned over.
// Outside the grid the result is the origin, which can also be a real centre, as in a 3 x 3 grid.
Vector3 PlaneDrawGrid::cellCentre(int i, int j) const {
    const PlaneDrawCell* cell = at(i, j);
    return cell ? centres_[static_cast<std::size_t>(cell->index_)] : Vector3(0.0f);
}

void PlaneDrawGrid::setCellColor(int index, const Color& color) {
    const auto first = static_cast<std::size_t>(index) * 4;
    // An index past the last quad is ignored.
    if (first + 4 > colors_.size()) return;
    // All four corners get the colour, which keeps the quad uniform instead of blending across it.
    for (std::size_t c = 0; c < 4; ++c) colors_[first + c] = color;
    dirty_ = true;
}

void PlaneDrawGrid::Flush() {
    // However many cells changed since the last call, they cost one upload; with no change there
    // is none. Before Create there is no mesh, and the change stays pending.
    if (!dirty_ || !mesh_) return;
    mesh_->SetColors(colors_);
    dirty_ = false;
}

void PlaneDrawGrid::buildLines() {
    // A negative width means no lines, and so does an empty grid; the old line mesh is then kept
    // but hidden.
    const bool shown = lineWidth_ >= 0.0f && width_ > 0 && height_ > 0;
    if (lines_->activeSelf() != shown) lines_->SetActive(shown);
    if (!shown) return;
    const float halfW = static_cast<float>(width_) * pitch_ * 0.5f;
    const float halfH = static_cast<float>(height_) * pitch_ * 0.5f;
    const float t = lineWidth_ * pitch_ * 0.5f;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const auto bar = [&](float x0, float y0, float x1, float y1) {
        appendQuad(triangles, static_cast<int>(vertices.size()));
        vertices.insert(vertices.end(),
                        {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)});
    };
    // One line more than there are columns, to close the far edge. The vertical bars reach t
    // beyond the grid and so fill its outer corners; the horizontal bars can end at the grid's
    // sides.
    for (int k = 0; k <= width_; ++k) {
        const float x = static_cast<float>(k) * pitch_ - halfW;
        bar(x - t, -halfH - t, x + t, halfH + t);
    }
    for (int k = 0; k <= height_; ++k) {
        const float y = static_cast<float>(k) * pitch_ - halfH;
        bar(-halfW, y - t, halfW, y + t);
    }
    const std::size_t count = vertices.size();
    linesMesh_->SetTriangles({});
    linesMesh_->SetVertices(std::move(vertices));
    linesMesh_->SetUVs(std::vector<Vector2>(count, Vector2(0.5f)));
    linesMesh_->SetColors(std::vector<Color>(count, kLineColor));
    linesMesh_->SetTriangles(std::move(triangles));
}

// The line mesh is rebuilt when width1 changes, and the width is remembered for the next Build.
// The renderers get both widths on each call.
void PlaneDrawGrid::SetGridLines(float width1, float width2) {
    if (linesMesh_ && width1 != lineWidth_) {
        lineWidth_ = width1;
        buildLines();
    }
    // The lines' own renderer is left out, as its thickness is in the geometry. Entries are null
    // before Create, and the checker's stays null in a grid without one.
    for (MeshRenderer* renderer : {renderer_, checkerRenderer_}) {
        if (!renderer) continue;
        renderer->SetFloat("_Width1", width1);
        renderer->SetFloat("_Width2", width2);
    }
}
