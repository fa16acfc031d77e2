#pragma once

#include <array>

#include "flat/PlaneDrawFrames.h"
#include "platform/math/MathTypes.h"

class GameObject;
class PlaneDrawClothLogic;
class PlaneDrawLogic;
class Transform;

// The flat layout's scene objects, as the editor scene controller holds them.
struct PlaneDrawObjects {
    // Sits at the base layer's centre, so zooming the root keeps the grid in place.
    GameObject* anchor = nullptr;
    // The parent of both layers and the frames: the gesture recogniser pans and zooms it.
    GameObject* root = nullptr;
    GameObject* PixelParent = nullptr;
    GameObject* PixelClothParent = nullptr;
    PlaneDrawLogic* planeDrawLogic = nullptr;
    PlaneDrawClothLogic* planeDrawClothLogic = nullptr;
    // In PlaneDrawFrames' shape order; the views hold the same objects.
    std::array<GameObject*, PlaneDrawFrames::kShapeCount> DashLines{};
    std::array<GameObject*, PlaneDrawFrames::kShapeCount> RedBoxes{};
};

// Builds the flat layout: "PlaneAnchor" > "PlaneRoot" > "PixelParent" (PlaneDrawLogic) and
// "PixelClothParent" (PlaneDrawClothLogic), each with its grid of cells, and the fourteen frames
// "DashLine…" and "RedBox…" (inactive) beside them under the root.
class PlaneDrawBuilder {
public:
    PlaneDrawBuilder() = delete;

    static constexpr const char* kAnchorName = "PlaneAnchor";
    static constexpr const char* kRootName = "PlaneRoot";
    static constexpr const char* kPixelParentName = "PixelParent";
    static constexpr const char* kPixelClothParentName = "PixelClothParent";
    static constexpr int kFrameSortingOrder = 13;

    // Everything active, under `parent` (null: a root object of the scene).
    static PlaneDrawObjects Build(Transform* parent = nullptr);
    // Places the base layer at planeCenter and the overlay layer and every frame at clothCenter
    // (world positions; Config::PlaneCenterPosition and PlaneClothCenterPosition). Call it while
    // the root is at rest (no pan, no zoom).
    static void Place(const PlaneDrawObjects& objects, const Vector3& planeCenter,
                      const Vector3& clothCenter);
    // How far the overlay layer and the frames lie in front of the base layer, in the root's
    // units (the anchor's scale applies).
    static void SetClothLift(const PlaneDrawObjects& objects, float lift);
};
