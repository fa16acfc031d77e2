#include "views3d/CharacterModelLayout.h"

#include "engine/SkinLayout.h"

namespace {

using P = SkinParts;

// The faces of each box: the strip [character's right | front | character's left | back], then top
// and bottom. Face names in the layout are as a viewer facing the character sees them, so the
// character's right side of a box is the face named "left".
constexpr std::array<SkinParts, 6> kHead{P::HEAD_LEFT, P::FACE,     P::HEAD_RIGHT,
                                         P::HEAD_REAR, P::HEAD_TOP, P::HEAD_BOTTOM};
constexpr std::array<SkinParts, 6> kBody{P::BODY_LEFT, P::BODY_FRONT, P::BODY_RIGHT,
                                         P::BODY_REAR, P::BODY_TOP,   P::BODY_BOTTOM};
constexpr std::array<SkinParts, 6> kRightArm{P::RIGHT_ARM_LEFT, P::RIGHT_ARM_FRONT, P::RIGHT_ARM_RIGHT,
                                             P::RIGHT_ARM_REAR, P::RIGHT_ARM_TOP,   P::RIGHT_ARM_BOTTOM};
constexpr std::array<SkinParts, 6> kLeftArm{P::LEFT_ARM_LEFT, P::LEFT_ARM_FRONT, P::LEFT_ARM_RIGHT,
                                            P::LEFT_ARM_REAR, P::LEFT_ARM_TOP,   P::LEFT_ARM_BOTTOM};
constexpr std::array<SkinParts, 6> kLeftLeg{P::LEFT_LEG_LEFT, P::LEFT_LEG_FRONT, P::LEFT_LEG_RIGHT,
                                            P::LEFT_LEG_REAR, P::LEFT_LEG_TOP,   P::LEFT_LEG_BOTTOM};
constexpr std::array<SkinParts, 6> kRightLeg{P::RIGHT_LEG_LEFT, P::RIGHT_LEG_FRONT, P::RIGHT_LEG_RIGHT,
                                             P::RIGHT_LEG_REAR, P::RIGHT_LEG_TOP,   P::RIGHT_LEG_BOTTOM};

// The overlay boxes lie outside the base boxes by the game's margin (half a texel round the head,
// a quarter round the rest). Where two of them meet they would share planes (the body's front
// with an arm's, the two legs' fronts, the body's sides with the legs'), and the two would flicker
// in turn there. So each overlay grows by its rank a hair more: the body's lies outside the arms',
// the arms' outside the legs', the right leg's outside the left's, and one wins at every angle.
constexpr float kHeadMargin = 0.5f;
constexpr float kLimbMargin = 0.25f;
constexpr float kRankStep = 0.02f;
constexpr float grow(float margin, int rank) {
    return margin + static_cast<float>(rank) * kRankStep;
}

// Feet at y = -9, hips at 3, neck at 15, crown at 23. The "left" parts are on the viewer's left when
// facing the character, which is the character's right: +x.
constexpr std::array<CharacterPartInfo, 6> makeParts(float armWidth) {
    const float armX = 4.0f + armWidth / 2.0f;
    return {{
        {"Head", "Renderer08", "Renderer14", "BoxHead", kHead, {8, 8, 8}, {0, 19, 0}, grow(kHeadMargin, 0)},
        {"Body", "Renderer09", "Renderer15", "BoxBody", kBody, {8, 12, 4}, {0, 9, 0}, grow(kLimbMargin, 3)},
        {"RightArm",
         "Renderer10",
         "Renderer16",
         "BoxRightArm",
         kRightArm,
         {armWidth, 12, 4},
         {-armX, 9, 0},
         grow(kLimbMargin, 2)},
        {"LeftArm",
         "Renderer11",
         "Renderer17",
         "BoxLeftArm",
         kLeftArm,
         {armWidth, 12, 4},
         {armX, 9, 0},
         grow(kLimbMargin, 2)},
        {"LeftLeg",
         "Renderer12",
         "Renderer18",
         "BoxLeftLeg",
         kLeftLeg,
         {4, 12, 4},
         {2, -3, 0},
         grow(kLimbMargin, 0)},
        {"RightLeg",
         "Renderer13",
         "Renderer19",
         "BoxRightLeg",
         kRightLeg,
         {4, 12, 4},
         {-2, -3, 0},
         grow(kLimbMargin, 1)},
    }};
}

constexpr std::array<CharacterPartInfo, 6> kClassic = makeParts(4.0f);
constexpr std::array<CharacterPartInfo, 6> kSlim = makeParts(3.0f);

}  // namespace

std::span<const CharacterPartInfo> CharacterModelLayout::Parts(bool isSteve) {
    return isSteve ? std::span<const CharacterPartInfo>(kClassic) : std::span<const CharacterPartInfo>(kSlim);
}

const CharacterPartInfo* CharacterModelLayout::FindPart(bool isSteve, std::string_view tag) {
    for (const CharacterPartInfo& part : Parts(isSteve)) {
        if (part.tag == tag) return &part;
    }
    return nullptr;
}

Vector3 CharacterModelLayout::Size(const CharacterPartInfo& part, bool cloth) {
    const float grow = cloth ? 2.0f * part.clothGrowTexels : 0.0f;
    return (part.sizeTexels + Vector3(grow)) / kTexelsPerUnit;
}

Vector3 CharacterModelLayout::Centre(const CharacterPartInfo& part) {
    return part.centreTexels / kTexelsPerUnit;
}

CharacterMeshData CharacterModelLayout::PartMesh(const CharacterPartInfo& part, bool isSteve, bool cloth,
                                                 int textureSize) {
    const SkinPartsTable& table =
        cloth ? SkinLayout::PartsClothTable(isSteve) : SkinLayout::PartsTable(isSteve);
    const int ratio = SkinLayout::RatioFor(textureSize);
    std::array<SkinElement, kCharacterBoxFaceCount> rects{};
    for (int f = 0; f < kCharacterBoxFaceCount; ++f) rects[f] = table[part.faces[f]].Scaled(ratio);
    return CharacterBoxGeometry::Build(Centre(part), Size(part, cloth), rects, textureSize);
}

CharacterMeshData CharacterModelLayout::BoxMesh(const CharacterPartInfo& part) {
    std::array<SkinElement, kCharacterBoxFaceCount> unit{};
    unit.fill(SkinElement("", 0, 0, 1, 1));
    return CharacterBoxGeometry::Build(Centre(part), Size(part, true), unit, 1);
}
