/*
 * Gives the menu scene's windows their behaviours by name, through a table of attach functions
 * searched by both Has() and AttachTo(). A behaviour class becomes attachable by adding its row,
 * with the array size raised to match.
 */
#include "shell/MenuWindowBehaviours.h"

#include <array>
#include <utility>

#include "guides/CommonErrorLogic.h"
#include "guides/DrawVideoLogic.h"
#include "guides/GestureVideoLogic.h"
#include "guides/ToMcVideoLogic.h"
#include "guides/UserManualLogic.h"
#include "platform/runtime/GameObject.h"
#include "shell/MenuLogic.h"

namespace {
using Attach = void (*)(GameObject&);

template <class Logic>
void attach(GameObject& carrier) {
    carrier.AddComponent<Logic>();
}

constexpr std::array<std::pair<std::string_view, Attach>, 6> kBehaviours{{
    {"MenuLogic", &attach<MenuLogic>},
    {"UserManualLogic", &attach<UserManualLogic>},
    {"GestureVideoLogic", &attach<GestureVideoLogic>},
    {"DrawVideoLogic", &attach<DrawVideoLogic>},
    {"ToMcVideoLogic", &attach<ToMcVideoLogic>},
    {"CommonErrorLogic", &attach<CommonErrorLogic>},
}};

// Compares whole names, case included; null tells both callers that the name is unknown.
Attach find(std::string_view logicName) {
    for (const auto& [name, fn] : kBehaviours)
        if (name == logicName) return fn;
    return nullptr;
}
}  // namespace

bool MenuWindowBehaviours::AttachTo(std::string_view logicName, GameObject& carrier) {
    Attach fn = find(logicName);
    // Stops before the call, because calling a null function pointer would be undefined behaviour.
    if (!fn) return false;
    fn(carrier);
    return true;
}

bool MenuWindowBehaviours::Has(std::string_view logicName) {
    return find(logicName) != nullptr;
}
