/*
 * Chooses, names and builds the outlines around a face. ShapeFor turns a face's size into an index
 * of kShapes, and that same index selects the name, the mesh and the object in the other methods.
 * Meshes are sized from the 64-pixel texel counts and a fixed texel size, so a skin of higher
 * resolution uses the same frames.
 */
#include "flat/PlaneDrawFrames.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"

namespace {

struct Rect {
    float x0, y0, x1, y1;
};

struct MeshParts {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    // A rectangle facing -z (corners bottom-left, top-left, top-right, bottom-right).
    void add(const Rect& r) {
        // Read before the insertion, so that the indices point at this rectangle's own corners:
        // the second rectangle starts at 4 and adds 4, 5, 6, 4, 6, 7.
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {Vector3(r.x0, r.y0, 0), Vector3(r.x0, r.y1, 0),
                                         Vector3(r.x1, r.y1, 0), Vector3(r.x1, r.y0, 0)});
        for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
    }
};

// Dashes along [from, to] on one axis; `horizontal` puts them along x at the band [lo, hi] of y.
void addDashes(MeshParts& parts, float from, float to, float lo, float hi, bool horizontal) {
    using F = PlaneDrawFrames;
    // A dash starts every 0.30 units and the last one is cut at the end: a side from 0 to 0.4 gets
    // 0 to 0.18 and 0.30 to 0.40.
    for (float at = from; at < to; at += F::kDashLength + F::kDashGap) {
        const float end = std::min(at + F::kDashLength, to);
        parts.add(horizontal ? Rect{at, lo, end, hi} : Rect{lo, at, hi, end});
    }
}

}  // namespace

std::optional<std::size_t> PlaneDrawFrames::ShapeFor(int width, int height, float currentUnitSize) {
    // Besides rejecting negative sizes, this keeps a 0 x 0 face from matching the first ratio, as
    // 0 * 4 == 0 * 1 holds.
    if (width <= 0 || height <= 0) return std::nullopt;
    // width / height compared as a fraction, so 1/3 and 2/3 match exactly.
    const auto ratioIs = [&](int num, int den) { return width * den == height * num; };
    if (ratioIs(1, 4)) return k150_600;
    if (ratioIs(1, 3)) return k200_600;
    if (ratioIs(2, 3)) return k400_600;
    if (ratioIs(3, 4)) return k150_200;
    // The ratio can't tell the two squares apart, so the width decides: with a unit size of 8, 8 x
    // 8 gives 400_400 and 4 x 4 gives 200_200.
    if (ratioIs(1, 1)) return static_cast<float>(width) == currentUnitSize ? k400_400 : k200_200;
    if (ratioIs(2, 1)) return k400_200;
    return std::nullopt;
}

std::string PlaneDrawFrames::Name(Kind kind, std::size_t shape) {
    return std::string(kind == Kind::DashLine ? kDashLinePrefix : kRedBoxPrefix) + kShapes.at(shape).suffix;
}

std::shared_ptr<Mesh> PlaneDrawFrames::MakeMesh(Kind kind, std::size_t shape) {
    const Shape& s = kShapes.at(shape);
    // Half the distance between the inner edges. For 8 columns that is 8 * 0.48 / 2 = 1.92 plus
    // the margin: 1.98 for the dashes, 2.08 for the red box.
    const float halfW = static_cast<float>(s.columns) * kTexelSize * 0.5f + Margin(kind);
    const float halfH = static_cast<float>(s.rows) * kTexelSize * 0.5f + Margin(kind);
    const Color color = kind == Kind::DashLine ? kDashColor : kRedBoxColor;
    MeshParts parts;
    if (kind == Kind::RedBox) {
        const float t = kRedBoxWidth;
        // Top and bottom take the corners and the sides fit between them, so the four bars meet
        // without overlapping.
        parts.add({-halfW - t, halfH, halfW + t, halfH + t});    // top
        parts.add({-halfW - t, -halfH - t, halfW + t, -halfH});  // bottom
        parts.add({-halfW - t, -halfH, -halfW, halfH});          // left
        parts.add({halfW, -halfH, halfW + t, halfH});            // right
    } else {
        const float t = kDashWidth;
        addDashes(parts, -halfW - t, halfW + t, halfH, halfH + t, true);
        addDashes(parts, -halfW - t, halfW + t, -halfH - t, -halfH, true);
        addDashes(parts, -halfH, halfH, -halfW - t, -halfW, false);
        addDashes(parts, -halfH, halfH, halfW, halfW + t, false);
    }
    auto mesh = std::make_shared<Mesh>(Name(kind, shape));
    // Counted before the move below empties the vector; uvs and colours need one entry per vertex.
    const std::size_t count = parts.vertices.size();
    mesh->SetVertices(std::move(parts.vertices));
    // All vertices sit at the middle of the uv square, away from the cell edges where this shader
    // kind draws grid lines.
    mesh->SetUVs(std::vector<Vector2>(count, Vector2(0.5f)));
    mesh->SetColors(std::vector<Color>(count, color));
    mesh->SetTriangles(std::move(parts.triangles));
    return mesh;
}

GameObject* PlaneDrawFrames::Create(Kind kind, std::size_t shape, Transform* parent, int sortingOrder) {
    GameObject* go = GameObject::Create(Name(kind, shape), parent);
    go->AddComponent<MeshFilter>(MakeMesh(kind, shape));
    auto* renderer =
        go->AddComponent<MeshRenderer>(std::make_shared<Material>(ShaderKind::VertexColor, "planeFrame"));
    renderer->SetSortingOrder(sortingOrder);
    go->SetActive(false);
    return go;
}
