#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"
#include "platform/scene/Bounds.h"

// Triangle geometry in the object's own space: positions, optional normals, texture coordinates
// (0..1, origin bottom-left) and colours per vertex, and three vertex indices per triangle. A
// triangle's front is the side that cross(b - a, c - a) points to.
//
// Setting the vertices recomputes the bounds. Every change bumps changeCount(), so a renderer can
// upload a mesh only when it changed; setting the values a mesh already has is no change. Shared between
// renderers and colliders by shared_ptr.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // Refused (returns false, mesh unchanged) when the count is not a multiple of three or an index
    // lies outside the vertices.
    bool SetTriangles(std::vector<int> triangles);
    // One colour on every vertex (the flat layout's cells).
    void SetAllColors(const Color& color);
    // Face normals averaged at each vertex.
    void RecalculateNormals();
    void RecalculateBounds();

    const Bounds& bounds() const { return bounds_; }
    std::uint64_t changeCount() const { return changeCount_; }

    // The texture coordinate at barycentric weights (u, v) of triangle `index` (zero without uv).
    Vector2 InterpolateUV(int triangleIndex, float u, float v) const;
    // True when every index is inside the vertices (what ray casts and renderers rely on); false
    // after the vertices were cut below what the triangles use, until they are set again.
    bool IndicesValid() const { return indicesValid_; }

private:
    bool CheckIndices() const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t changeCount_ = 0;
    bool indicesValid_ = true;
};
