#include "platform/scene/MeshPrimitives.h"

#include <array>
#include <glm/geometric.hpp>

namespace {

struct FaceFrame {
    Vector3 normal;
    Vector3 up;
};

constexpr std::array<FaceFrame, 6> kBoxFaces = {{
    {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, 1}},
    {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
}};

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // A rectangle around `centre` with half sizes along `right` and `up`; seen from the side the
    // normal points to, `right` is to the right (cross(up, right) = normal).
    void AddFace(const Vector3& centre, const Vector3& right, const Vector3& up, const Vector3& normal) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(),
                        {centre - right - up, centre + right - up, centre + right + up, centre - right + up});
        normals.insert(normals.end(), 4, normal);
        uv.insert(uv.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)});
        // bottom-left, top-left, bottom-right; top-left, top-right, bottom-right
        triangles.insert(triangles.end(), {first, first + 3, first + 1, first + 3, first + 2, first + 1});
    }

    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        const std::size_t count = vertices.size();
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uv));
        mesh->SetColors(std::vector<Color>(count, Color::White()));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Quad(const Vector2& size) {
    Builder b;
    b.AddFace(Vector3(0.0f), Vector3(size.x * 0.5f, 0, 0), Vector3(0, size.y * 0.5f, 0), Vector3(0, 0, -1));
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> MeshPrimitives::Box(const Vector3& size) {
    Builder b;
    const Vector3 half = size * 0.5f;
    for (const FaceFrame& f : kBoxFaces) {
        const Vector3 right = glm::cross(f.normal, f.up);
        // Half sizes of the box along each face axis (the axes are unit and axis-aligned).
        const float alongNormal = glm::dot(glm::abs(f.normal), half);
        const float alongRight = glm::dot(glm::abs(right), half);
        const float alongUp = glm::dot(glm::abs(f.up), half);
        b.AddFace(f.normal * alongNormal, right * alongRight, f.up * alongUp, f.normal);
    }
    return b.Finish("Box");
}
