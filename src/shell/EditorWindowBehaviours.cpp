#include "shell/EditorWindowBehaviours.h"

#include <array>
#include <utility>

#include "guides/PublicAgreementWindowLogic.h"
#include "market/FeedbackLogic.h"
#include "market/UploadSkinLogic.h"
#include "screens/ModulePartsPlaneLogic.h"
#include "screens/ShowPlaneModuleLogic.h"
#include "platform/runtime/GameObject.h"
#include "shell/LoadingLogic.h"
#include "shell/SettingLogic.h"
#include "shell/SwitchEditModeLogic.h"
#include "screens/ModulePartsLogic.h"
#include "screens/ThreeDActivityLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"

namespace {
using Attach = void (*)(GameObject&);

template <class Logic>
void attach(GameObject& carrier) {
    carrier.AddComponent<Logic>();
}

// The windows' behaviours that exist so far; the other rows of the window table join as their
// windows are built.
constexpr std::array<std::pair<std::string_view, Attach>, 11> kBehaviours{{
    {"ThreeDActivityLogic", &attach<ThreeDActivityLogic>},
    {"ThreeDPartsActivityLogic", &attach<ThreeDPartsActivityLogic>},
    {"ShowPlaneModuleLogic", &attach<ShowPlaneModuleLogic>},
    {"ModulePartsPlaneLogic", &attach<ModulePartsPlaneLogic>},
    {"SwitchEditModeLogic", &attach<SwitchEditModeLogic>},
    {"ModulePartsLogic", &attach<ModulePartsLogic>},
    {"LoadingLogic", &attach<LoadingLogic>},
    {"SettingLogic", &attach<SettingLogic>},
    {"UploadSkinLogic", &attach<UploadSkinLogic>},
    {"FeedbackLogic", &attach<FeedbackLogic>},
    {"PublicAgreementWindowLogic", &attach<PublicAgreementWindowLogic>},
}};

Attach find(std::string_view logicName) {
    for (const auto& [name, fn] : kBehaviours)
        if (name == logicName) return fn;
    return nullptr;
}
}  // namespace

bool EditorWindowBehaviours::AttachTo(std::string_view logicName, GameObject& carrier) {
    Attach fn = find(logicName);
    if (!fn) return false;
    fn(carrier);
    return true;
}

bool EditorWindowBehaviours::Has(std::string_view logicName) {
    return find(logicName) != nullptr;
}
