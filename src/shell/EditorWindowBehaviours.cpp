#include "shell/EditorWindowBehaviours.h"

#include "guides/PublicAgreementWindowLogic.h"
#include "library/LibraryWindows.h"
#include "market/windows/FeedbackLogic.h"
#include "market/windows/UploadSkinLogic.h"
#include "platform/runtime/GameObject.h"
#include "screens/ModulePartsLogic.h"
#include "screens/ModulePartsPlaneLogic.h"
#include "screens/ShowPlaneModuleLogic.h"
#include "screens/ThreeDActivityLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/LoadingLogic.h"
#include "shell/SettingLogic.h"
#include "shell/SwitchEditModeLogic.h"

namespace {
using Attach = void (*)(GameObject&);
using MakeContract = const UIContract& (*)();

template <class Logic>
void attach(GameObject& carrier) {
    carrier.AddComponent<Logic>();
}

struct BehaviourRow {
    std::string_view name;
    Attach attach;
    MakeContract contract;
};

// A row for a behaviour class: its table name, how it is added and the contract built from the
// tables it binds its window's controls through.
template <class Logic>
constexpr BehaviourRow row(std::string_view name) {
    return {name, &attach<Logic>, &Logic::Contract};
}

// The windows' behaviours of the shell, the screens, the market and the guides; the library's own windows (My Skins, new
// character, export, size conversion) come from LibraryWindows; the other rows of the window table
// join as their windows are built.
constexpr BehaviourRow kBehaviours[] = {
    row<ThreeDActivityLogic>("ThreeDActivityLogic"),
    row<ThreeDPartsActivityLogic>("ThreeDPartsActivityLogic"),
    row<ShowPlaneModuleLogic>("ShowPlaneModuleLogic"),
    row<ModulePartsPlaneLogic>("ModulePartsPlaneLogic"),
    row<SwitchEditModeLogic>("SwitchEditModeLogic"),
    row<ModulePartsLogic>("ModulePartsLogic"),
    row<LoadingLogic>("LoadingLogic"),
    row<SettingLogic>("SettingLogic"),
    row<UploadSkinLogic>("UploadSkinLogic"),
    row<FeedbackLogic>("FeedbackLogic"),
    row<PublicAgreementWindowLogic>("PublicAgreementWindowLogic"),
};

const BehaviourRow* find(std::string_view logicName) {
    for (const BehaviourRow& r : kBehaviours)
        if (r.name == logicName) return &r;
    return nullptr;
}
}  // namespace

bool EditorWindowBehaviours::AttachTo(std::string_view logicName, GameObject& carrier) {
    const BehaviourRow* r = find(logicName);
    if (!r) return LibraryWindows::AttachTo(logicName, carrier);
    r->attach(carrier);
    return true;
}

bool EditorWindowBehaviours::Has(std::string_view logicName) {
    return find(logicName) != nullptr || LibraryWindows::Has(logicName);
}

const UIContract* EditorWindowBehaviours::ContractOf(std::string_view logicName) {
    const BehaviourRow* r = find(logicName);
    return r ? &r->contract() : LibraryWindows::ContractOf(logicName);
}

std::vector<const UIContract*> EditorWindowBehaviours::Contracts() {
    std::vector<const UIContract*> all;
    for (const BehaviourRow& r : kBehaviours) all.push_back(&r.contract());
    for (const UIContract* contract : LibraryWindows::Contracts()) all.push_back(contract);
    return all;
}
