/*
 * Stores the vertex data and triangle list of a mesh and keeps what is derived from them in step.
 * New positions go through SetVertices, which rebuilds the bounds and rechecks the stored indices.
 * SetTriangles checks a new list against the positions already present, so vertices must be set
 * before the triangles that use them. Normals, UVs and colours are accepted at whatever length
 * they come, so their counts may differ from the vertex count.
 */
#include "platform/scene/Mesh.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    if (vertices == vertices_) return;
    vertices_ = std::move(vertices);
    RecalculateBounds();
    // Must follow the move, since the check reads the new vertex count. Cutting four vertices to
    // three while a triangle uses index 3 gives false; the triangles are kept, so setting four
    // again gives true.
    indicesValid_ = CheckIndices();
    ++changeCount_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (normals == normals_) return;
    normals_ = std::move(normals);
    ++changeCount_;
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    if (uv == uv_) return;
    uv_ = std::move(uv);
    ++changeCount_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (colors == colors_) return;
    colors_ = std::move(colors);
    ++changeCount_;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) return false;
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) return false;
    }
    if (triangles == triangles_ && indicesValid_) return true;
    triangles_ = std::move(triangles);
    indicesValid_ = true;
    ++changeCount_;
    return true;
}

void Mesh::SetAllColors(const Color& color) {
    // The size test matters: all_of is true for an empty list, so a mesh without colours would
    // otherwise pass as already painted.
    if (colors_.size() == vertices_.size() &&
        std::all_of(colors_.begin(), colors_.end(), [&color](const Color& c) { return c == color; }))
        return;
    colors_.assign(vertices_.size(), color);
    ++changeCount_;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3(0.0f));
    if (!IndicesValid()) return;
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles weigh more in the shared normal.
        const Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        for (int k : {a, b, c}) normals_[k] += n;
    }
    for (Vector3& n : normals_) {
        const float length = glm::length(n);
        // A vertex that no triangle uses, or whose normals cancel out, keeps a zero normal instead
        // of being divided by zero.
        if (length > 0.0f) n /= length;
    }
    ++changeCount_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    Vector3 lo = vertices_.front();
    Vector3 hi = lo;
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

Vector2 Mesh::InterpolateUV(int triangleIndex, float u, float v) const {
    const std::size_t first = static_cast<std::size_t>(triangleIndex) * 3;
    if (triangleIndex < 0 || first + 2 >= triangles_.size()) return Vector2(0.0f);
    const std::size_t a = static_cast<std::size_t>(triangles_[first]);
    const std::size_t b = static_cast<std::size_t>(triangles_[first + 1]);
    const std::size_t c = static_cast<std::size_t>(triangles_[first + 2]);
    if (a >= uv_.size() || b >= uv_.size() || c >= uv_.size()) return Vector2(0.0f);
    // The weights add up to 1: u = 0.25 and v = 0.5 leave 0.25 for corner a.
    return uv_[a] * (1.0f - u - v) + uv_[b] * u + uv_[c] * v;
}

bool Mesh::CheckIndices() const {
    for (int index : triangles_) {
        if (index < 0 || index >= vertexCount()) return false;
    }
    return true;
}
