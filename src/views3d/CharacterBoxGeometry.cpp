#include "views3d/CharacterBoxGeometry.h"

namespace {

// One face: its outward normal and its four corners as signs of the half extents, in texture order
// bottom-left, bottom-right, top-right, top-left.
struct FaceCorners {
    Vector3 normal;
    std::array<Vector3, 4> corners;
};

// x: character's right, y: up, z: character's front.
constexpr std::array<FaceCorners, kCharacterBoxFaceCount> kFaces{{
    // Right side, seen from outside: its right edge is at the front.
    {{1, 0, 0}, {{{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}}}},
    // Front: its left edge is on the character's right.
    {{0, 0, 1}, {{{1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}}},
    // Left side: its left edge is at the front.
    {{-1, 0, 0}, {{{-1, -1, 1}, {-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}}}},
    // Back: its left edge is on the character's left.
    {{0, 0, -1}, {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}}},
    // Top: bottom row at the front, left column on the character's right.
    {{0, 1, 0}, {{{1, 1, 1}, {-1, 1, 1}, {-1, 1, -1}, {1, 1, -1}}}},
    // Bottom: the same layout as the top.
    {{0, -1, 0}, {{{1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}}}},
}};

void appendFace(CharacterMeshData& mesh, const FaceCorners& face, const Vector3& centre, const Vector3& half,
                const SkinElement& rect, float textureSize) {
    const int first = static_cast<int>(mesh.vertices.size());
    const float u0 = rect.GetX() / textureSize;
    const float v0 = rect.GetY() / textureSize;
    const float u1 = (rect.GetX() + rect.GetWidth()) / textureSize;
    const float v1 = (rect.GetY() + rect.GetHeigth()) / textureSize;
    const std::array<Vector2, 4> uvs{Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)};
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(centre + face.corners[i] * half);
        mesh.normals.push_back(face.normal);
        mesh.uv.push_back(uvs[i]);
    }
    // The bottom's texture runs mirrored against its outside, so its winding flips with it.
    const Vector3 a = mesh.vertices[first];
    const Vector3 b = mesh.vertices[first + 3];
    const Vector3 c = mesh.vertices[first + 2];
    const bool outward = glm::dot(glm::cross(b - a, c - a), face.normal) > 0.0f;
    const std::array<int, 6> order =
        outward ? std::array<int, 6>{0, 3, 2, 0, 2, 1} : std::array<int, 6>{0, 2, 3, 0, 1, 2};
    for (int i : order) mesh.triangles.push_back(first + i);
}

}  // namespace

CharacterMeshData CharacterBoxGeometry::Build(const Vector3& centre, const Vector3& size,
                                              const std::array<SkinElement, kCharacterBoxFaceCount>& faces,
                                              int textureSize) {
    CharacterMeshData mesh;
    mesh.vertices.reserve(24);
    mesh.normals.reserve(24);
    mesh.uv.reserve(24);
    mesh.triangles.reserve(36);
    const Vector3 half = size * 0.5f;
    for (int f = 0; f < kCharacterBoxFaceCount; ++f) {
        appendFace(mesh, kFaces[f], centre, half, faces[f], static_cast<float>(textureSize));
    }
    return mesh;
}

Vector3 CharacterBoxGeometry::Normal(CharacterBoxFace face) {
    return kFaces[static_cast<int>(face)].normal;
}
