#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/SkinElement.h"
#include "platform/math/MathTypes.h"

// The six faces of one box in the order the mesh lays them out. The first four are the strip
// around the box as it lies in the skin texture: the character's right side, the front, the
// character's left side, the back.
enum class CharacterBoxFace : int { RightSide = 0, Front, LeftSide, Back, Top, Bottom };
inline constexpr int kCharacterBoxFaceCount = 6;

// The triangle mesh of one box: four vertices per face (bottom-left, bottom-right, top-right,
// top-left as the face's rectangle lies in the texture), two triangles per face.
struct CharacterMeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
};

// Builds textured boxes in the model's own frame: x towards the character's right, y up, z towards
// the character's front. Texture coordinates are 0..1 with the origin at the bottom-left texel.
//
// Orientation, as the game's skin files expect it:
// - the four side faces are seen from outside upright and not mirrored, so the strip wraps the box
//   without a seam: the front's left texel column lies on the character's right;
// - the top's texel row nearest the front rectangle (its bottom row) lies on the front edge, its
//   left column on the character's right;
// - the bottom uses the same layout as the top, so seen from below it appears mirrored.
//
// Triangles wind so that cross(b - a, c - a) points out of the box.
class CharacterBoxGeometry {
public:
    CharacterBoxGeometry() = delete;

    // A box centred at `centre` with edge lengths `size` (any unit), each face textured with its
    // rectangle (in texture pixels, origin bottom-left) of a texture `textureSize` pixels square.
    static CharacterMeshData Build(const Vector3& centre, const Vector3& size,
                                   const std::array<SkinElement, kCharacterBoxFaceCount>& faces,
                                   int textureSize);

    // The outward unit normal of a face in the model frame.
    static Vector3 Normal(CharacterBoxFace face);
};
