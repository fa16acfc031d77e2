#include "screens/ModulePartsLogic.h"

#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "common/Config.h"
#include "screens/ThreeDScreenHost.h"

namespace {
using Self = ModulePartsLogic;

// The part buttons with the visibility flag of their part in each model (true: shown).
struct PartRow {
    const char* name;
    UIButton* Self::*field;
    bool* steveShown;
    bool* alexShown;
};
const PartRow kParts[] = {
    {"btnHead", &Self::btnHead, &Config::HIDE_STEVE_HEAD, &Config::HIDE_ALEX_HEAD},
    {"btnBody", &Self::btnBody, &Config::HIDE_STEVE_BODY, &Config::HIDE_ALEX_BODY},
    {"btnLeftArm", &Self::btnLeftArm, &Config::HIDE_STEVE_LEFT_ARM, &Config::HIDE_ALEX_LEFT_ARM},
    {"btnRightArm", &Self::btnRightArm, &Config::HIDE_STEVE_RIGHT_ARM, &Config::HIDE_ALEX_RIGHT_ARM},
    {"btnLeftLeg", &Self::btnLeftLeg, &Config::HIDE_STEVE_LEFT_LEG, &Config::HIDE_ALEX_LEFT_LEG},
    {"btnRightLed", &Self::btnRightLed, &Config::HIDE_STEVE_RIGHT_LEG, &Config::HIDE_ALEX_RIGHT_LEG},
};

bool& shownFlag(const PartRow& row) {
    return Config::IS_STEVE_SKIN ? *row.steveShown : *row.alexShown;
}
}  // namespace

const UIContract& ModulePartsLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::MODULE_PARTS, {}};
        for (const char* name : {"btnClose", "btnOk", "btnCancel"})
            c.controls.push_back({name, UIKind::Button});
        for (const auto& row : kParts) c.controls.push_back({row.name, UIKind::Button});
        c.controls.push_back({"quit", UIKind::Transition});
        return c;
    }();
    return contract;
}

void ModulePartsLogic::Start() {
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
    if (!mainControl) lookUp();
    for (const auto& row : kParts) {
        if (UIButton* button = this->*row.field) button->SetSelected(!shownFlag(row));
    }
}

void ModulePartsLogic::onOk() {
    for (const auto& row : kParts) {
        if (UIButton* button = this->*row.field) shownFlag(row) = !button->selected();
    }
    if (mainControl) mainControl->modulePartShowOrHide();
    close();
}

void ModulePartsLogic::hideWindow() {
    if (mainControl && modulePartsWindow) mainControl->HideGComponent(modulePartsWindow);
}
