/*
 * Ties the overlay view to the shared painting state: while the base layer is the one being
 * painted, the red box is hidden and this view saves no strokes.
 */
#include "flat/PlaneDrawClothLogic.h"

#include "common/Config.h"
#include "platform/input/Input.h"

PlaneDrawClothLogic::PlaneDrawClothLogic() : PlaneDrawView(kLayer) {}

void PlaneDrawClothLogic::Update() {
    PlaneDrawView::Update();
    closeReleasedStroke();
}

void PlaneDrawClothLogic::showFaceFrame() {
    setRedBoxSize(!Config::IS_DRAW_SKIN_PLANE);
}

void PlaneDrawClothLogic::onPanelSwipeEnd() {
    if (!Config::IS_DRAW_SKIN_PLANE) saveOperationToStack();
}

void PlaneDrawClothLogic::closeReleasedStroke() {
    if (Config::IS_DRAW_SKIN_PLANE || Config::COLOR_PANEL_IS_SHOW) return;
    if (Input::GetMouseButton(0) || Input::touchCount() == 1) return;
    // Reached on idle frames too, so the call is also made when nothing was painted.
    saveOperationToStack();
}
