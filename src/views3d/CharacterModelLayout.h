#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/SkinParts.h"
#include "views3d/CharacterBoxGeometry.h"

// One box of the character: its tag, the names of its three scene objects, its faces and its place.
struct CharacterPartInfo {
    std::string_view tag;        // "Head", "Body", ... (the same on the base and the overlay mesh)
    std::string_view baseName;   // "Renderer08" ...
    std::string_view clothName;  // "Renderer14" ...
    std::string_view boxName;    // "BoxHead" ...
    // The faces in CharacterBoxFace order: right side, front, left side, back, top, bottom.
    std::array<SkinParts, kCharacterBoxFaceCount> faces;
    Vector3 sizeTexels;    // width (x), height (y), depth (z)
    Vector3 centreTexels;  // in the model frame, texels
    // The overlay box is this much larger on every side: the game's margin (0.5 texel for the
    // head, 0.25 for the rest) and a hair more by the box's rank where overlays meet.
    float clothGrowTexels;
};
// The type's former name, kept until every caller uses CharacterPartInfo.
using CharacterPartSpec = CharacterPartInfo;

// The character model in the game's proportions, measured in texels of a 64-pixel skin.
//
// Model frame: x towards the character's right, y up, z towards the character's front. The model
// root turns by 180 degrees about y at rest, so the front then faces -z, towards the camera.
//
// Units: one model unit is 32 texels, the character's height. The origin lies 9 texels above the
// soles, so the middle of the character (7 texels above the origin) sits 7/32 * 21 = 4.6 world units
// above the root at the rest scale of 21: the root's rest offset of -4.6 puts the middle on the
// parent's origin, which is the pitch pivot and, at depth 29, the centre of the view. The figure is
// then 21 world units tall and fills about two thirds of a 60-degree view at that depth.
class CharacterModelLayout {
public:
    CharacterModelLayout() = delete;

    static constexpr float kTexelsPerUnit = 32.0f;

    // The six parts in the order head, body, right arm, left arm, left leg, right leg (the order of
    // Renderer08 ... Renderer13). `isSteve` chooses 4-texel (true) or 3-texel (false) arms.
    static std::span<const CharacterPartInfo> Parts(bool isSteve);
    static const CharacterPartInfo* FindPart(bool isSteve, std::string_view tag);

    // The mesh of a part's base box or its overlay box in model units, textured from the layout's
    // rectangles scaled to a texture of `textureSize` pixels (64 or 128).
    static CharacterMeshData PartMesh(const CharacterPartInfo& part, bool isSteve, bool cloth,
                                      int textureSize);
    // The overlay box's outline object: the overlay box with each face mapped to the whole 0..1 square.
    static CharacterMeshData BoxMesh(const CharacterPartInfo& part);

    // The box's edge lengths and centre in model units (cloth: grown by clothGrowTexels).
    static Vector3 Size(const CharacterPartInfo& part, bool cloth);
    static Vector3 Centre(const CharacterPartInfo& part);
};
