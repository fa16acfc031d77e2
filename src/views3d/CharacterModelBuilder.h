#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/math/MathTypes.h"

class GameObject;
class Material;
class Transform;

// The objects of one built character model.
struct CharacterModelObjects {
    GameObject* root = nullptr;
    // Head, body, right arm, left arm, left leg, right leg: Renderer08 ... Renderer13, Renderer14 ...
    // Renderer19 and BoxHead ... BoxRightLeg.
    std::array<GameObject*, 6> base{};
    std::array<GameObject*, 6> cloth{};
    std::array<GameObject*, 6> boxes{};
};

// Builds the character model in the scene: under a parent object (which the touch gestures pitch
// and move) the model root (which carries the model view, its yaw and its zoom) and below it the
// eighteen objects that the model view finds by name:
// - twelve part meshes "Renderer08" ... "Renderer19", each tagged with its body part, with a
//   SkinnedMeshRenderer (no material yet: the view binds the skin's materials) and a MeshCollider, so
//   a paint ray reports the texture coordinate it hits;
// - six box objects "BoxHead" ... "BoxRightLeg" for the overlay mode: a translucent shell just
//   outside each base box that dims the base layer while the overlay is painted. They carry no
//   collider, so they never stop a paint ray.
// Units and the facing direction are those of CharacterModelLayout.
class CharacterModelBuilder {
public:
    CharacterModelBuilder() = delete;

    // The rest pose: the parent at (0, 0, 29) unturned, the root at (0, -4.6, 0) below it, turned by
    // 180 degrees about y so the character faces a camera at the origin looking along +z, scale 21.
    static constexpr float kRestScale = 21.0f;
    static constexpr float kRestDepth = 29.0f;
    static constexpr float kRestRootY = -4.6f;
    static constexpr float kRestYaw = 180.0f;
    // How far the box shell lies outside the base box, in texels (the overlay is 0.25 or 0.5 out).
    static constexpr float kBoxShellTexels = 0.1f;
    // The shell's colour: the window background, a third opaque.
    static constexpr float kBoxShellAlpha = 0.35f;

    // Creates the root named `rootName` under `parent` (null: a root object) with its eighteen
    // objects, in the rest pose relative to the parent; `isSteve` chooses the classic or slim arms.
    static CharacterModelObjects Build(Transform* parent, bool isSteve, std::string rootName);
    // Puts a parent and a model root built here into the rest pose.
    static void ApplyRestPose(Transform* parent, Transform* root);
    // The material the box shells share.
    static const std::shared_ptr<Material>& BoxMaterial();
};
