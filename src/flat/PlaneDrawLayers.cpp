/*
 * Turns each request of the flat editor into calls on its two layer views. Painting, undo, redo
 * and texture reads go to the view that Config::IS_DRAW_SKIN_PLANE selects at the moment of the
 * call; loading, face changes, paint colour and grid lines go to both, base first. No painting
 * state is kept here, just the object pointers. A skin must be loaded before a face can be shown,
 * because loadSkin draws no cells and refreshPart returns at once without an engine.
 */
#include "flat/PlaneDrawLayers.h"

#include <array>

#include "common/Config.h"
#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneDrawLogic.h"
#include "platform/runtime/DOTween.h"
#include "platform/runtime/GameObject.h"

namespace {

// Place of each button's face within a box's six faces (front, left, right, rear, top, bottom).
constexpr std::array<int, 6> kButtonOffsets = {0, 3, 1, 2, 4, 5};

}  // namespace

// The six faces of a part stand together, so part 3 with Back gives (3 - 1) * 6 + 3 = 15. The
// range check keeps the index within 0 to 35.
std::optional<SkinParts> PlaneDrawLayers::FaceOf(int part, FaceButton button) {
    if (part < 1 || part > 6) return std::nullopt;
    return SkinPartAt(
        static_cast<std::size_t>((part - 1) * 6 + kButtonOffsets[static_cast<std::size_t>(button)]));
}

PlaneDrawView* PlaneDrawLayers::paintedView() const {
    if (Config::IS_DRAW_SKIN_PLANE) return objects_.planeDrawLogic;
    return objects_.planeDrawClothLogic;
}

std::shared_ptr<Texture2D> PlaneDrawLayers::getPlaneEditTexture2D() const {
    PlaneDrawView* view = paintedView();
    return view ? view->getPlaneTexture2D() : nullptr;
}

void PlaneDrawLayers::loadSkin(const std::shared_ptr<Texture2D>& texture) {
    objects_.planeDrawLogic->setTextutreSkin(texture, true);
    objects_.planeDrawClothLogic->setTextutreSkin(texture, true);
}

void PlaneDrawLayers::showFace(SkinParts face) {
    objects_.planeDrawLogic->refreshPart(face);
    objects_.planeDrawClothLogic->refreshPart(face);
}

// Call it after the layer flag has changed, because the flag decides which view receives the
// texture. Showing the face again also clears the undo steps of both views.
std::shared_ptr<Texture2D> PlaneDrawLayers::SynchronizeSkinAndCloth() {
    PlaneDrawView* painted = paintedView();
    PlaneDrawView* other = Config::IS_DRAW_SKIN_PLANE
                               ? static_cast<PlaneDrawView*>(objects_.planeDrawClothLogic)
                               : objects_.planeDrawLogic;
    painted->setTextutreSkin(other->getPlaneTexture2D(), false);
    showFace(objects_.planeDrawLogic->SkinPartsChoose);
    return painted->getPlaneTexture2D();
}

void PlaneDrawLayers::resetPlaneSacleAndPosition() {
    Transform* root = objects_.root->transform();
    // A tween still running would overwrite the values set below on its next update, so it is
    // stopped first.
    DOTween::Kill(*root);
    root->SetLocalPosition(Vector3(0.0f));
    root->SetLocalScale(Vector3(1.0f));
    Config::TARGET_SCALE = Vector3(1.0f);
    Config::PLANE_MOVE_VECTOR3 = Vector3(0.0f);
}

void PlaneDrawLayers::DrawPlane(bool isTap) {
    if (Config::IS_DRAW_SKIN_PLANE)
        objects_.planeDrawLogic->DrawPlaneSkin(isTap);
    else
        objects_.planeDrawClothLogic->DrawPlaneCloth(isTap);
}

void PlaneDrawLayers::onEndPlaneLongPressed() {
    objects_.planeDrawLogic->saveOperationToStack();
    objects_.planeDrawClothLogic->saveOperationToStack();
}

void PlaneDrawLayers::RefreshPlaneMesh() {
    objects_.planeDrawLogic->refreshMeshState();
    objects_.planeDrawClothLogic->refreshMeshState();
}

void PlaneDrawLayers::setPaintColor(const Color& color) {
    objects_.planeDrawLogic->setPaintColor(color);
    objects_.planeDrawClothLogic->setPaintColor(color);
}

void PlaneDrawLayers::lastStep() {
    paintedView()->lastStep();
}

void PlaneDrawLayers::nextStep() {
    paintedView()->nextStep();
}

bool PlaneDrawLayers::canUndo() const {
    const PlaneDrawView* view = paintedView();
    return view && view->canUndo();
}

bool PlaneDrawLayers::canRedo() const {
    const PlaneDrawView* view = paintedView();
    return view && view->canRedo();
}

// Showing a face turns the dashed outline on by itself, so with a window open this call is what
// hides it again.
void PlaneDrawLayers::updateFrames(bool windowOpen) {
    objects_.planeDrawClothLogic->setRedBoxSize(!windowOpen && !Config::IS_DRAW_SKIN_PLANE);
    objects_.planeDrawLogic->setDashLineSize(!windowOpen);
}
