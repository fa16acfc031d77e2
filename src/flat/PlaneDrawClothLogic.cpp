#include "flat/PlaneDrawClothLogic.h"

#include "flat/PlaneDrawHost.h"
#include "platform/input/Input.h"
#include "platform/ui/SwipeGesture.h"
#include "common/Config.h"

PlaneDrawClothLogic::PlaneDrawClothLogic() : PlaneDrawView(kLayer) {}

PlaneDrawClothLogic::~PlaneDrawClothLogic() = default;

void PlaneDrawClothLogic::Start() {
    PlaneDrawView::Start();
    watchMainPanel();
}

void PlaneDrawClothLogic::Update() {
    PlaneDrawView::Update();
    watchMainPanel();
    closeReleasedStroke();
}

void PlaneDrawClothLogic::OnDestroy() {
    if (swipeGesture) swipeGesture->Dispose();
}

void PlaneDrawClothLogic::showFaceFrame() {
    setRedBoxSize(!Config::IS_DRAW_SKIN_PLANE);
}

void PlaneDrawClothLogic::watchMainPanel() {
    PlaneDrawHost* control = host();
    UIObject* panel = control ? control->getMainActivityUI() : nullptr;
    if (swipeGesture && panel == MainActivityUI) return;
    MainActivityUI = panel;
    swipeGesture = std::make_unique<SwipeGesture>(panel);
    swipeGesture->onMove.Add([this](float, float) { DrawPlaneCloth(false); });
    swipeGesture->onEnd.Add([this] {
        if (!Config::IS_DRAW_SKIN_PLANE) saveOperationToStack();
    });
}

void PlaneDrawClothLogic::closeReleasedStroke() {
    if (Config::IS_DRAW_SKIN_PLANE || Config::COLOR_PANEL_IS_SHOW) return;
    if (Input::GetMouseButton(0) || Input::touchCount() == 1) return;
    saveOperationToStack();
}
