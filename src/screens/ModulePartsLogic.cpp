/*
 * Stages the choice of which body parts the current 3D model shows and commits it on OK. The
 * Config flags hold the lasting state and the buttons hold a pending copy with the opposite sense:
 * a selected button means a hidden part. ResetSelected copies flags to buttons, onOk copies
 * buttons to flags, and both pick the model's flag through shownFlag. The buttons stay null until
 * lookUp has found the host and the window, so both loops skip null ones.
 */
#include "screens/ModulePartsLogic.h"

#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "screens/ThreeDScreenHost.h"

namespace {
using Self = ModulePartsLogic;

// The part buttons (bound by PartsWindowLogic) with the visibility flag of their part in each model (true:
// shown).
struct PartRow {
    UIButton* Self::*field;
    bool* steveShown;
    bool* alexShown;
};
const PartRow kParts[] = {
    {&Self::btnHead, &Config::HIDE_STEVE_HEAD, &Config::HIDE_ALEX_HEAD},
    {&Self::btnBody, &Config::HIDE_STEVE_BODY, &Config::HIDE_ALEX_BODY},
    {&Self::btnLeftArm, &Config::HIDE_STEVE_LEFT_ARM, &Config::HIDE_ALEX_LEFT_ARM},
    {&Self::btnRightArm, &Config::HIDE_STEVE_RIGHT_ARM, &Config::HIDE_ALEX_RIGHT_ARM},
    {&Self::btnLeftLeg, &Config::HIDE_STEVE_LEFT_LEG, &Config::HIDE_ALEX_LEFT_LEG},
    {&Self::btnRightLed, &Config::HIDE_STEVE_RIGHT_LEG, &Config::HIDE_ALEX_RIGHT_LEG},
};

// Returns a reference, so one helper serves the read in ResetSelected and the write in onOk, and
// both follow IS_STEVE_SKIN as it is at that moment.
bool& shownFlag(const PartRow& row) {
    return Config::IS_STEVE_SKIN ? *row.steveShown : *row.alexShown;
}
}  // namespace

const UIContract& ModulePartsLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::MODULE_PARTS, {}};
        AddTo(c);
        return c;
    }();
    return contract;
}

void ModulePartsLogic::Start() {
    // ResetSelected may have done the lookup already; a second run would add a second set of click
    // handlers to the same buttons.
    if (!mainControl) lookUp();
}

void ModulePartsLogic::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    mainControl = controller ? controller->GetComponent<ThreeDScreenHost>() : nullptr;
    if (!mainControl) {
        Debug::LogWarning("ModulePartsLogic: no editor scene controller");
        return;
    }
    modulePartsWindow = mainControl->getGComponentByName(Config::MODULE_PARTS).get();
    if (!modulePartsWindow) return;
    bindWindowButtons(*modulePartsWindow);
}

void ModulePartsLogic::ResetSelected() {
    // ThreeDActivityLogic::onSelected calls this straight after opening the window, possibly
    // before Start, so the lookup cannot be left to Start.
    if (!mainControl) lookUp();
    for (const auto& row : kParts) {
        if (UIButton* button = this->*row.field) button->SetSelected(!shownFlag(row));
    }
}

void ModulePartsLogic::onOk() {
    for (const auto& row : kParts) {
        // A selected button stores false (hidden) and an unselected one true. A button that was
        // not bound leaves its flag as it was.
        if (UIButton* button = this->*row.field) shownFlag(row) = !button->selected();
    }
    if (mainControl) mainControl->modulePartShowOrHide();
    close();
}

void ModulePartsLogic::hideWindow() {
    if (mainControl && modulePartsWindow) mainControl->HideGComponent(modulePartsWindow);
}
