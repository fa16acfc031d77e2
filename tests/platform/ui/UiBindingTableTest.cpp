/*
 * Ties control names to member pointers in one table and uses it in two ways: to fill a struct
 * from a live panel, and to list the same rows in a contract that can be checked. The tests show
 * that both uses agree, so a control that binds to null is also one the contract check reports.
 */
#include <array>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITransition.h"

namespace {

// The fields a behaviour would keep for the controls of the test panel.
struct PanelFields {
    UIButton* outer = nullptr;
    UIGraph* shown = nullptr;
    UITextField* title = nullptr;
    UIObject* sizes = nullptr;
    UIController* page = nullptr;
    UITransition* quit = nullptr;
    // Stays out of panelTable(); the contract test adds it to ask for a graph under a button's
    // kind.
    UIButton* graphAsButton = nullptr;
    std::array<UIButton*, 2> numbered{};
};

// A row's kind follows from the type of its field: UIButton* asks for a button, UIObject* for a
// component. A name may appear in several rows, and an array field takes the index of its slot as
// well.
UIBindingTable<PanelFields> panelTable() {
    UIBindingTable<PanelFields> t;
    t.Add("btnOuter", &PanelFields::outer)
        .Add("ShowColor", &PanelFields::shown)
        .Add("tvTitle", &PanelFields::title)
        .Add("sizePanel", &PanelFields::sizes)
        .Add("c5", &PanelFields::page)
        .Add("quit", &PanelFields::quit)
        .Add("btnOuter", &PanelFields::numbered, 0)
        .Add("btnMissing", &PanelFields::numbered, 1);
    return t;
}

TEST_F(UiTest, ABindingTableFillsEachFieldWithTheControlOfItsNameAndKind) {
    auto window = Show("h_TestPanel");
    PanelFields fields;
    fields.numbered[1] = window->GetButton("btnOuter");  // a missing control binds null over it
    panelTable().Bind(fields, *window);
    EXPECT_EQ(fields.outer, window->GetButton("btnOuter"));
    EXPECT_NE(fields.outer, nullptr);
    EXPECT_EQ(fields.shown, window->GetGraph("ShowColor"));
    EXPECT_EQ(fields.title, window->GetTextField("tvTitle"));
    EXPECT_EQ(fields.sizes, window->GetChild("sizePanel"));
    EXPECT_EQ(fields.page, window->GetController("c5"));
    EXPECT_EQ(fields.quit, window->GetTransition("quit"));
    EXPECT_EQ(fields.numbered[0], fields.outer);
    EXPECT_EQ(fields.numbered[1], nullptr);
    // The comparisons above would also hold if both sides were null, so the fields not yet covered
    // are checked here.
    for (const void* bound :
         std::vector<const void*>{fields.shown, fields.title, fields.sizes, fields.page, fields.quit})
        EXPECT_NE(bound, nullptr);
}

TEST_F(UiTest, ABindingTableListsEveryRowItBindsInItsContract) {
    // The first two strings become the "UiTest/h_TestPanel" prefix of the reported messages.
    UIContract contract{"UiTest", "h_TestPanel", {}};
    UIBindingTable<PanelFields> table = panelTable();
    // ShowColor is now listed twice, as a graph and as a button. The first row passes the check
    // and only this one is reported, so rows are judged one by one and not merged by name.
    table.Add("ShowColor", &PanelFields::graphAsButton);
    table.AddTo(contract);
    // Stops before the loop indexes the controls. The expected list has nine rows: eight from
    // panelTable() and the one just added.
    ASSERT_EQ(contract.controls.size(), table.size());
    const std::vector<std::pair<std::string, UIKind>> expected = {
        {"btnOuter", UIKind::Button},     {"ShowColor", UIKind::Graph},   {"tvTitle", UIKind::Text},
        {"sizePanel", UIKind::Component}, {"c5", UIKind::Controller},     {"quit", UIKind::Transition},
        {"btnOuter", UIKind::Button},     {"btnMissing", UIKind::Button}, {"ShowColor", UIKind::Button},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(contract.controls[k].name, expected[k].first) << k;
        EXPECT_EQ(contract.controls[k].kind, expected[k].second) << k;
    }
    // What the table binds to null is exactly what the contract check reports.
    EXPECT_EQ(CheckContract(contract),
              (std::vector<std::string>{"UiTest/h_TestPanel: btnMissing is missing",
                                        "UiTest/h_TestPanel: ShowColor is a graph, not a button"}));
}

}  // namespace
