/*
 * Creates the flat layout's object tree and positions it afterwards. Build attaches one view to
 * each layer and hands that view its seven frames; Place and SetClothLift then move the pieces
 * through the pointers in the returned PlaneDrawObjects. The frames are siblings of the two layers
 * under the root, so a pan or zoom of the root carries them along, but a move of the overlay layer
 * has to be repeated for them.
 */
#include "flat/PlaneDrawBuilder.h"

#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneDrawLogic.h"
#include "platform/runtime/GameObject.h"

namespace {

// The view's frame fields in shape order, to be assigned from the built frames.
template <class View, std::size_t N>
void assignFrames(View* view, const std::array<GameObject*, N>& built,
                  std::array<GameObject * View::*, N> fields) {
    // The lists are matched by index alone: shape 3 is 400_600, so fields[3] has to be the view's
    // 400_600 field. A list in another order would still compile and show the wrong outline.
    for (std::size_t k = 0; k < N; ++k) view->*fields[k] = built[k];
}

}  // namespace

PlaneDrawObjects PlaneDrawBuilder::Build(Transform* parent) {
    PlaneDrawObjects o;
    o.anchor = GameObject::Create(kAnchorName, parent);
    o.root = GameObject::Create(kRootName, o.anchor->transform());
    o.PixelParent = GameObject::Create(kPixelParentName, o.root->transform());
    o.PixelClothParent = GameObject::Create(kPixelClothParentName, o.root->transform());
    o.planeDrawLogic = o.PixelParent->AddComponent<PlaneDrawLogic>();
    o.planeDrawClothLogic = o.PixelClothParent->AddComponent<PlaneDrawClothLogic>();
    for (std::size_t k = 0; k < PlaneDrawFrames::kShapeCount; ++k) {
        o.DashLines[k] = PlaneDrawFrames::Create(PlaneDrawFrames::Kind::DashLine, k, o.root->transform(),
                                                 kFrameSortingOrder);
        o.RedBoxes[k] = PlaneDrawFrames::Create(PlaneDrawFrames::Kind::RedBox, k, o.root->transform(),
                                                kFrameSortingOrder);
    }
    assignFrames<PlaneDrawLogic, PlaneDrawFrames::kShapeCount>(
        o.planeDrawLogic, o.DashLines,
        {&PlaneDrawLogic::DashLine400_400, &PlaneDrawLogic::DashLine150_200, &PlaneDrawLogic::DashLine200_200,
         &PlaneDrawLogic::DashLine400_600, &PlaneDrawLogic::DashLine400_200, &PlaneDrawLogic::DashLine200_600,
         &PlaneDrawLogic::DashLine150_600});
    assignFrames<PlaneDrawClothLogic, PlaneDrawFrames::kShapeCount>(
        o.planeDrawClothLogic, o.RedBoxes,
        {&PlaneDrawClothLogic::RedBox400_400, &PlaneDrawClothLogic::RedBox150_200,
         &PlaneDrawClothLogic::RedBox200_200, &PlaneDrawClothLogic::RedBox400_600,
         &PlaneDrawClothLogic::RedBox400_200, &PlaneDrawClothLogic::RedBox200_600,
         &PlaneDrawClothLogic::RedBox150_600});
    return o;
}

void PlaneDrawBuilder::Place(const PlaneDrawObjects& objects, const Vector3& planeCenter,
                             const Vector3& clothCenter) {
    if (!objects.anchor) return;
    // The anchor moves first because it carries the root and its children along; moved last, it
    // would shift the world positions set below.
    objects.anchor->transform()->SetPosition(planeCenter);
    objects.PixelParent->transform()->SetPosition(planeCenter);
    objects.PixelClothParent->transform()->SetPosition(clothCenter);
    for (const auto* frames : {&objects.DashLines, &objects.RedBoxes}) {
        for (GameObject* frame : *frames) {
            if (frame) frame->transform()->SetPosition(clothCenter);
        }
    }
}

void PlaneDrawBuilder::SetClothLift(const PlaneDrawObjects& objects, float lift) {
    if (!objects.PixelClothParent) return;
    const auto lifted = [lift](GameObject* go) {
        if (!go) return;
        Vector3 at = go->transform()->localPosition();
        // The cells face -z, so a lift towards the camera is negative: a lift of 1 gives local z =
        // -1. Local x and y stay as Place left them.
        at.z = -lift;
        go->transform()->SetLocalPosition(at);
    };
    lifted(objects.PixelClothParent);
    for (const auto* frames : {&objects.DashLines, &objects.RedBoxes})
        for (GameObject* frame : *frames) lifted(frame);
}
