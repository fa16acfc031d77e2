#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class GameObject;
class PartModuleDrawLogic;
class Transform;

// The objects of one built body-part model.
struct PartModuleObjects {
    GameObject* parent = nullptr;  // pitch and position
    GameObject* root = nullptr;    // yaw and zoom; carries the view
    PartModuleDrawLogic* view = nullptr;
    // Head, body, right arm, left arm, left leg, right leg: Renderer08 ... Renderer13, Renderer14 ...
    // Renderer19 and BoxHead ... BoxRightLeg.
    std::array<GameObject*, 6> base{};
    std::array<GameObject*, 6> cloth{};
    std::array<GameObject*, 6> boxes{};
};

// The editor scene's two body-part models, classic and slim.
struct PartModulePair {
    PartModuleObjects steve;
    PartModuleObjects alex;
};

// Builds the body-part models in the scene. Each is laid out like the whole character model
// (CharacterModelLayout: the same faces, texture coordinates, tags and object names) but every
// part is centred above the model root, so whichever part is shown turns about its own middle,
// and measured in larger units so one part fills the view at the rest zoom of 40. The part
// meshes have plain mesh renderers (no limb rig) and mesh colliders; the six box objects are the
// translucent shells of the overlay mode and carry no collider.
class PartModuleBuilder {
public:
    PartModuleBuilder() = delete;

    static constexpr const char* kGroupName = "PartModules";
    static constexpr const char* kSteveName = "StevePartModule";
    static constexpr const char* kAlexName = "AlexPartModule";
    // Texels of a 64-pixel skin per model unit: at the rest zoom 40 and depth 10 a 12-texel limb
    // fills about half the view's height and the head with its overlay fits between the side bars
    // of the window.
    static constexpr float kTexelsPerUnit = 110.0f;
    // Each part's middle lies this far above the model root (the root's rest offset 0.4 over the
    // rest zoom 40), so at the rest pose it sits on the parent's pivot and pitching turns the part
    // about its own middle.
    static constexpr float kPartLift = 0.01f;

    // One model: "<rootName>Parent" under `group` (null: a root object) and the root `rootName` with
    // its eighteen objects and a PartModuleDrawLogic, in the rest pose. Every mesh starts hidden.
    static PartModuleObjects Build(Transform* group, bool isSteve, const std::string& rootName);
    // Both models under one group object "PartModules": "StevePartModule" and "AlexPartModule".
    static PartModulePair BuildPair();
    // The pair built by BuildPair in the loaded scene, found by name, inactive roots included;
    // nothing when the scene has none.
    static std::optional<PartModulePair> FindInScene();

    // The frame rule of the editor scene: while the body-part window is the top window only the
    // part model of the current character model is active, otherwise neither.
    static void ShowForTopWindow(GameObject* steveRoot, GameObject* alexRoot,
                                 std::optional<std::string_view> top, bool isSteve);
};
