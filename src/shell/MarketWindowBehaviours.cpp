/*
 * Turns a behaviour's name into a component on a window's carrier object. A fixed table pairs
 * names with function pointers, and Has() and AttachTo() go through the same lookup, so a name
 * that Has() accepts is one that AttachTo() can attach. A new behaviour class needs its own row
 * here, otherwise AttachTo() answers false for it.
 */
#include "shell/MarketWindowBehaviours.h"

#include <array>
#include <utility>

#include "guides/PublicAgreementWindowLogic.h"
#include "library/ExportMcTipsLogic.h"
#include "library/FailSaveToMcLogic.h"
#include "market/windows/ConfirmDelSkinLogic.h"
#include "market/windows/EditModeInMarketLogic.h"
#include "market/windows/EditSkinInfoLogic.h"
#include "market/windows/EditSkinLogic.h"
#include "market/windows/EditSkinNameInMarketLogic.h"
#include "market/windows/EditSkinNoMcLogic.h"
#include "market/windows/SaveToGalleryTipsInMarketLogic.h"
#include "market/windows/SearchSkinLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "platform/runtime/GameObject.h"
#include "shell/LoadingLogic.h"

namespace {
using Attach = void (*)(GameObject&);

// Each class gets its own instantiation, but they share one signature, so rows for unrelated
// classes fit in a single table of plain function pointers.
template <class Logic>
void attach(GameObject& carrier) {
    carrier.AddComponent<Logic>();
}

// The market rows of the window table; the game tips and the failure window of a save into the game
// are the library's.
constexpr std::array<std::pair<std::string_view, Attach>, 13> kBehaviours{{
    {"LoadingLogic", &attach<LoadingLogic>},
    {"SkinDetailLogic", &attach<SkinDetailLogic>},
    {"SearchSkinLogic", &attach<SearchSkinLogic>},
    {"EditSkinInfoLogic", &attach<EditSkinInfoLogic>},
    {"ConfirmDelSkinLogic", &attach<ConfirmDelSkinLogic>},
    {"EditModeInMarketLogic", &attach<EditModeInMarketLogic>},
    {"EditSkinLogic", &attach<EditSkinLogic>},
    {"EditSkinNoMcLogic", &attach<EditSkinNoMcLogic>},
    {"EditSkinNameInMarketLogic", &attach<EditSkinNameInMarketLogic>},
    {"SaveToGalleryTipsInMarketLogic", &attach<SaveToGalleryTipsInMarketLogic>},
    {"PublicAgreementWindowLogic", &attach<PublicAgreementWindowLogic>},
    {"ExportMcTipsLogic", &attach<ExportMcTipsLogic>},
    {"FailSaveToMcLogic", &attach<FailSaveToMcLogic>},
}};

// Linear scan with an exact, case-sensitive match; null means the name has no row.
Attach find(std::string_view logicName) {
    for (const auto& [name, fn] : kBehaviours)
        if (name == logicName) return fn;
    return nullptr;
}
}  // namespace

bool MarketWindowBehaviours::AttachTo(std::string_view logicName, GameObject& carrier) {
    // The lookup comes before any change, so an unknown name leaves the carrier untouched.
    Attach fn = find(logicName);
    if (!fn) return false;
    fn(carrier);
    return true;
}

bool MarketWindowBehaviours::Has(std::string_view logicName) {
    return find(logicName) != nullptr;
}
