#include "engine/SkinMirror.h"

#include <array>

namespace {

using P = SkinParts;

// Indexed by face value; centre faces map to themselves. Side faces go to the other limb's face on
// the same side of the body: outer to outer, inner to inner.
constexpr std::array<SkinMirror::Target, kSkinPartsCount> kOpposite{{
    {P::FACE, "Head"},
    {P::HEAD_RIGHT, "Head"},
    {P::HEAD_LEFT, "Head"},
    {P::HEAD_REAR, "Head"},
    {P::HEAD_TOP, "Head"},
    {P::HEAD_BOTTOM, "Head"},
    {P::BODY_FRONT, "Body"},
    {P::BODY_RIGHT, "Body"},
    {P::BODY_LEFT, "Body"},
    {P::BODY_REAR, "Body"},
    {P::BODY_TOP, "Body"},
    {P::BODY_BOTTOM, "Body"},
    {P::RIGHT_ARM_FRONT, "RightArm"},
    {P::RIGHT_ARM_RIGHT, "RightArm"},
    {P::RIGHT_ARM_LEFT, "RightArm"},
    {P::RIGHT_ARM_REAR, "RightArm"},
    {P::RIGHT_ARM_TOP, "RightArm"},
    {P::RIGHT_ARM_BOTTOM, "RightArm"},
    {P::LEFT_ARM_FRONT, "LeftArm"},
    {P::LEFT_ARM_RIGHT, "LeftArm"},
    {P::LEFT_ARM_LEFT, "LeftArm"},
    {P::LEFT_ARM_REAR, "LeftArm"},
    {P::LEFT_ARM_TOP, "LeftArm"},
    {P::LEFT_ARM_BOTTOM, "LeftArm"},
    {P::RIGHT_LEG_FRONT, "RightLeg"},
    {P::RIGHT_LEG_RIGHT, "RightLeg"},
    {P::RIGHT_LEG_LEFT, "RightLeg"},
    {P::RIGHT_LEG_REAR, "RightLeg"},
    {P::RIGHT_LEG_TOP, "RightLeg"},
    {P::RIGHT_LEG_BOTTOM, "RightLeg"},
    {P::LEFT_LEG_FRONT, "LeftLeg"},
    {P::LEFT_LEG_RIGHT, "LeftLeg"},
    {P::LEFT_LEG_LEFT, "LeftLeg"},
    {P::LEFT_LEG_REAR, "LeftLeg"},
    {P::LEFT_LEG_TOP, "LeftLeg"},
    {P::LEFT_LEG_BOTTOM, "LeftLeg"},
}};

}  // namespace

SkinMirror::Target SkinMirror::Opposite(SkinParts part) {
    return kOpposite[ToIndex(part)];
}
