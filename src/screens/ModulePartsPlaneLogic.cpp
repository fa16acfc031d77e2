/*
 * Lets the user pick the one body part that the flat editor or the body-part editor works on.
 * Config::CURRENT_SHOW_PLANE_PART holds the choice: ResetSelected turns it into a selected radio
 * button, and onOk reads the selected button back into it. After that onOk refreshes one of two
 * sets of views, chosen by isDrawingPlane, and within the set the view for IS_STEVE_SKIN. lookUp
 * collects the host, these views and the window, and has to succeed before the buttons do
 * anything.
 */
#include "screens/ModulePartsPlaneLogic.h"

#include "common/Config.h"
#include "flat/PlaneModuleHost.h"
#include "flat/PlaneModuleRefreshLogic.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "views3d/PlanePartModuleView.h"

namespace {
using Self = ModulePartsPlaneLogic;

// The radio buttons (bound by PartsWindowLogic) with the part number each stands for, in the order OK tests
// them.
struct PartRow {
    UIButton* Self::*field;
    int part;
};
const PartRow kParts[] = {
    {&Self::btnHead, 1},     {&Self::btnBody, 2},    {&Self::btnLeftArm, 3},
    {&Self::btnRightArm, 4}, {&Self::btnLeftLeg, 5}, {&Self::btnRightLed, 6},
};

// Passes a null object through as a null view, so lookUp can chain it onto host getters without
// checking each result.
template <class View>
View* viewOf(GameObject* go) {
    return go ? go->GetComponent<View>() : nullptr;
}
}  // namespace

const UIContract& ModulePartsPlaneLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::MODULE_PARTS_PLANE, {}};
        AddTo(c);
        return c;
    }();
    return contract;
}

void ModulePartsPlaneLogic::Start() {
    // Skipped when an earlier ResetSelected already did the lookup, since binding the window again
    // would add the click handlers twice.
    if (!mainControl) lookUp();
    ResetSelected();
}

void ModulePartsPlaneLogic::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    mainControl = controller ? controller->GetComponent<PlaneModuleHost>() : nullptr;
    if (!mainControl) {
        Debug::LogWarning("ModulePartsPlaneLogic: no editor scene controller");
        return;
    }
    // Both pairs are fetched whichever editor opened the window, because isDrawingPlane and
    // IS_STEVE_SKIN are consulted only when OK is pressed.
    StevePlaneModuleRefreshLogic = viewOf<PlaneModuleRefreshLogic>(mainControl->getStevePlaneModuleRefresh());
    AlexPlaneModuleRefreshLogic = viewOf<PlaneModuleRefreshLogic>(mainControl->getAlexPlaneModuleRefresh());
    SteveModuleDrawLogic = viewOf<PlanePartModuleView>(mainControl->getStevePartModule());
    AlexModuleDrawLogic = viewOf<PlanePartModuleView>(mainControl->getAlexPartModule());
    modulePartsPlane = mainControl->getGComponentByName(Config::MODULE_PARTS_PLANE).get();
    if (!modulePartsPlane) return;
    bindWindowButtons(*modulePartsPlane);
}

void ModulePartsPlaneLogic::ResetSelected() {
    if (!mainControl) lookUp();
    // The chosen button last: selecting a radio button clears the others of its group.
    UIButton* chosen = nullptr;
    // With part 3 current, this pass deselects the other five buttons and holds back btnLeftArm,
    // which is selected after the loop.
    for (const auto& row : kParts) {
        UIButton* button = this->*row.field;
        if (!button) continue;
        if (row.part == Config::CURRENT_SHOW_PLANE_PART)
            chosen = button;
        else
            button->SetSelected(false);
    }
    if (chosen) chosen->SetSelected(true);
}

void ModulePartsPlaneLogic::onOk() {
    // Without a selected button the current part stays as it is; if several were selected, the
    // last row would win.
    for (const auto& row : kParts) {
        UIButton* button = this->*row.field;
        if (button && button->selected()) Config::CURRENT_SHOW_PLANE_PART = row.part;
    }
    close();
    // The new part number is already stored here, so the refreshes below run after the change. In
    // the flat editor both the drawing plane and the preview are refreshed.
    if (isDrawingPlane) {
        if (mainControl) mainControl->RefreshPlane();
        PlaneModuleRefreshLogic* preview =
            Config::IS_STEVE_SKIN ? StevePlaneModuleRefreshLogic : AlexPlaneModuleRefreshLogic;
        if (preview) preview->RefreshModulePartShowOrHide();
        return;
    }
    // Reached only for the body-part editor, where the part view alone is updated and the flat
    // plane is left as it is.
    PlanePartModuleView* partView = Config::IS_STEVE_SKIN ? SteveModuleDrawLogic : AlexModuleDrawLogic;
    if (partView) partView->ModulePartDrawShowOrHide();
}

void ModulePartsPlaneLogic::hideWindow() {
    if (mainControl && modulePartsPlane) mainControl->HideGComponent(modulePartsPlane);
}
