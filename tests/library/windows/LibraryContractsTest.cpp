/*
 * Checks that the library's tables agree with each other: the control contracts with the real UI
 * package, and the behaviour names with the window table. Both directions are covered, so a
 * missing control, a double registration or a behaviour without a window row fails here.
 */
#include <set>

#include "LibraryWindowFixture.h"
#include "library/ExportSkinLogic.h"
#include "library/MySkinsLogic.h"

namespace {

class LibraryContractsTest : public LibraryWindowFixture {};

TEST_F(LibraryContractsTest, EveryWindowHasTheControlsItsBehaviourBindsThrough) {
    const std::vector<const UIContract*> contracts = LibraryWindows::Contracts();
    EXPECT_EQ(contracts.size(), LibraryWindows::Names().size() + 1) << "every window and the My Skins card";
    for (const UIContract* contract : contracts) {
        const auto problems = CheckContract(*contract);
        EXPECT_TRUE(problems.empty())
            << contract->window << ": " << (problems.empty() ? "" : problems.front());
    }
    // The check finds a renamed control.
    UIContract renamed = ExportSkinLogic::Contract();
    // The list is changed on a copy. One unknown button must give exactly one problem, which also
    // shows that the empty results above mean something.
    renamed.controls.push_back({"btnToNowhere", UIKind::Button});
    EXPECT_EQ(CheckContract(renamed).size(), 1u);
}

TEST_F(LibraryContractsTest, RegisteredOnceForThePackageWideTest) {
    // Called twice on purpose: the second call must not add a second entry for a window.
    LibraryWindows::RegisterContracts();
    LibraryWindows::RegisterContracts();
    for (const UIContract* contract : LibraryWindows::Contracts())
        EXPECT_EQ(UIContracts::ForWindow(contract->window).size(), 1u) << contract->window;
}

TEST_F(LibraryContractsTest, EachLibraryRowOfTheWindowTableOpensWithItsBehaviour) {
    std::set<std::string_view> rows;
    for (const WindowEntry& entry : Config::WINDOWS()) {
        const std::string_view logic = entry.logicFor(SceneKind::Editor);
        // The table also holds rows whose behaviour is not the library's; those are passed over.
        if (!LibraryWindows::Has(logic)) continue;
        rows.insert(logic);
        auto window = host->createWindowByName(std::string(entry.name));
        ASSERT_NE(window, nullptr) << entry.name;
        auto* behaviour = window->gameObject()->GetComponent<LibraryWindowLogic>();
        ASSERT_NE(behaviour, nullptr) << entry.name;
        EXPECT_EQ(behaviour->windowName(), entry.name);
        EXPECT_EQ(window->gameObject()->GetComponents<LibraryWindowLogic>().size(), 1u);
    }
    // The set drops repeated names, so equal sizes mean that no library behaviour was left without
    // a row.
    EXPECT_EQ(rows.size(), LibraryWindows::Names().size()) << "every library behaviour has its window row";
}

}  // namespace
