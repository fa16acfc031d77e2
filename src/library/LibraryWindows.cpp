/*
 * Maps the name of a window's behaviour to the code that attaches it and to its contract. The
 * functions read one constant table, kRows, either searching it by name or walking it in order. A
 * new library window therefore needs one row here to become attachable, listed and registered.
 */
#include "library/LibraryWindows.h"

#include <array>
#include <utility>

#include "library/ChangeSizeLogic.h"
#include "library/ConfirmDelMySkinLogic.h"
#include "library/EditModeLogic.h"
#include "library/EditSkinNameLogic.h"
#include "library/ExportMcTipsLogic.h"
#include "library/ExportSkinLogic.h"
#include "library/ExportSkinNoMcLogic.h"
#include "library/FailSaveToMcLogic.h"
#include "library/FailWindowLogic.h"
#include "library/MySkinsLogic.h"
#include "library/NewCharacterLogic.h"
#include "library/SaveToGalleryTipsLogic.h"
#include "library/SelectAlexOrSteveLogic.h"
#include "library/SizeSelectionLogic.h"
#include "platform/runtime/GameObject.h"

namespace {

// Both members are plain function pointers, so the table can be a compile-time constant while a
// contract is obtained only when its function is called.
struct Row {
    std::string_view name;
    void (*attach)(GameObject&);
    const UIContract& (*contract)();
};

template <class Logic>
void attach(GameObject& carrier) {
    carrier.AddComponent<Logic>();
}

// Logic must have a static Contract() returning const UIContract&; otherwise its row does not
// compile.
template <class Logic>
constexpr Row row(std::string_view name) {
    return {name, &attach<Logic>, &Logic::Contract};
}

// The order of the rows is the order in which Names and Contracts return them.
constexpr std::array kRows = {
    row<MySkinsLogic>("MySkinsLogic"),
    row<ConfirmDelMySkinLogic>("ConfirmDelMySkinLogic"),
    row<EditSkinNameLogic>("EditSkinNameLogic"),
    row<NewCharacterLogic>("NewCharacterLogic"),
    row<SizeSelectionLogic>("SizeSelectionLogic"),
    row<SelectAlexOrSteveLogic>("SelectAlexOrSteveLogic"),
    row<EditModeLogic>("EditModeLogic"),
    row<FailWindowLogic>("FailWindowLogic"),
    row<ExportSkinLogic>("ExportSkinLogic"),
    row<ExportSkinNoMcLogic>("ExportSkinNoMcLogic"),
    row<ExportMcTipsLogic>("ExportMcTipsLogic"),
    row<SaveToGalleryTipsLogic>("SaveToGalleryTipsLogic"),
    row<FailSaveToMcLogic>("FailSaveToMcLogic"),
    row<ChangeSizeLogic>("ChangeSizeLogic"),
};

// The match is exact and case-sensitive: "EditModeLogic" is found, "editmodelogic" gives null. The
// pointer refers into kRows, so it stays valid for the whole run.
const Row* find(std::string_view name) {
    for (const Row& r : kRows)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

// An unknown name leaves the carrier unchanged and returns false.
bool LibraryWindows::AttachTo(std::string_view logicName, GameObject& carrier) {
    const Row* r = find(logicName);
    if (!r) return false;
    r->attach(carrier);
    return true;
}

bool LibraryWindows::Has(std::string_view logicName) {
    return find(logicName) != nullptr;
}

std::vector<std::string_view> LibraryWindows::Names() {
    std::vector<std::string_view> names;
    for (const Row& r : kRows) names.push_back(r.name);
    return names;
}

// Points to the object that the behaviour's Contract() returns by reference, not to a copy; null
// for an unknown name.
const UIContract* LibraryWindows::ContractOf(std::string_view logicName) {
    const Row* r = find(logicName);
    return r ? &r->contract() : nullptr;
}

std::vector<const UIContract*> LibraryWindows::Contracts() {
    std::vector<const UIContract*> contracts;
    for (const Row& r : kRows) contracts.push_back(&r.contract());
    // The item contract has no row because it is not the contract of an attachable behaviour in
    // this table. With 14 rows, this list has 15 entries while Names has 14.
    contracts.push_back(&MySkinsLogic::ItemContract());
    return contracts;
}

// A window that already has an entry is skipped, so an earlier registration is kept and repeating
// the call does not register the same window twice.
void LibraryWindows::RegisterContracts() {
    for (const UIContract* contract : Contracts())
        if (UIContracts::ForWindow(contract->window).empty()) UIContracts::Register(*contract);
}
