/*
 * Checks that the UI package holds what the code expects: its windows load, the named controls
 * exist with the right kind, and the welcome window behaves. A contract names a package, a window
 * and a list of controls, and CheckContract returns one text per problem, so an empty result means
 * the window fits. The checker itself is tested on a small test window with controls of known
 * kinds. The last test attaches WelcomeLogic to a live window and clicks its buttons.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/runtime/GameObject.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIContract.h"
#include "platform/ui/UILoader.h"
#include "support/WelcomeLogic.h"

namespace {

// The menu window as the menu scene's MenuLogic uses it (checked there too); the editor's Escape
// shortcut clicks its close cross. The behaviours' own contracts are built from the tables they
// bind through and checked against the package by the scenes' contract tests.
UIContract menuWindow() {
    UIContract c{"Quillmar", "h_Menu", {}};
    for (const char* n : {"closeMenu", "mySkin", "feedBack", "btnChangeSize"})
        c.controls.push_back({n, UIKind::Button});
    c.controls.push_back({"quit", UIKind::Transition});
    return c;
}

TEST_F(UiTest, EveryWindowOfThePackageLoads) {
    const auto names = UIPackage::WindowNames("Quillmar");
    ASSERT_FALSE(names.empty());
    // One known name, so that a listing which is filled but wrong does not pass.
    EXPECT_NE(std::find(names.begin(), names.end(), "h_Welcome"), names.end());
    for (const std::string& name : names) {
        auto window = UIPackage::CreateObject("Quillmar", name);
        EXPECT_NE(window, nullptr) << name;
        // Each window is disposed before the next is made, so the loop does not pile up live
        // windows; the check skips one that failed to load, which has already been reported.
        if (window) window->Dispose();
    }
}

TEST_F(UiTest, TheWelcomeAndMenuWindowsHaveTheirControls) {
    for (const UIContract& contract : {WelcomeLogic::Contract(), menuWindow()}) {
        const auto problems = CheckContract(contract);
        EXPECT_TRUE(problems.empty())
            << contract.window << ": " << (problems.empty() ? "" : problems.front());
    }
}

TEST_F(UiTest, ContractCheckerReportsMissingAndWrongKindControls) {
    struct Case {
        UIControlEntry control;
        // The whole message is compared, so rewording a problem text in the checker has to be
        // matched here.
        const char* problem;  // empty: fine
    };
    const std::vector<Case> cases = {
        {{"btnOuter", UIKind::Button}, ""},
        {{"sizePanel", UIKind::Component}, ""},
        {{"btnOuter", UIKind::Component}, ""},  // a button is a component too
        {{"btnMissing", UIKind::Button}, "UiTest/h_TestPanel: btnMissing is missing"},
        {{"ShowColor", UIKind::Button}, "UiTest/h_TestPanel: ShowColor is a graph, not a button"},
        {{"tvTitle", UIKind::Input}, "UiTest/h_TestPanel: tvTitle is a text, not an input"},
        {{"c5", UIKind::Controller}, ""},
        {{"c7", UIKind::Controller}, "UiTest/h_TestPanel: controller c7 is missing"},
        {{"quit", UIKind::Transition}, ""},
        {{"rubber_display", UIKind::Transition}, "UiTest/h_TestPanel: transition rubber_display is missing"},
    };
    for (const Case& c : cases) {
        // A contract with a single control, so a bad entry must give exactly one problem and the
        // message can only be about that control.
        const auto problems = CheckContract({"UiTest", "h_TestPanel", {c.control}});
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty())
                << c.control.name << ": " << (problems.empty() ? "" : problems.front());
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.control.name;
            EXPECT_EQ(problems.front(), c.problem);
        }
    }
    // With no controls listed, the one problem reported has to be about the window itself.
    const auto absent = CheckContract({"UiTest", "h_NoSuchWindow", {}});
    EXPECT_EQ(absent, std::vector<std::string>{"UiTest/h_NoSuchWindow: the window does not load"});
}

TEST_F(UiTest, RegisteredContractsAreFoundByWindow) {
    // The look-up below goes by window name alone, without the package. It expects one match, so a
    // second contract registered for h_TestList in the same process would break this test.
    UIContracts::Register({"UiTest", "h_TestList", {{"listSkins", UIKind::List}}});
    const auto found = UIContracts::ForWindow("h_TestList");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(CheckContract(found.front()).empty());
}

TEST_F(UiTest, WelcomeWindowSwitchesFaceSoundAndHandsOnItsWays) {
    auto window = Show("h_Welcome", "Quillmar");
    auto* logic = window->gameObject()->AddComponent<WelcomeLogic>(window);
    std::vector<std::string> actions;
    UILoader* preview = window->GetLoader("ivPreview");
    ASSERT_NE(preview->texture(), nullptr);
    // Taken before the switch as the reference; the same texel must differ once the other model is
    // shown.
    const Color32 classicHair = preview->texture()->GetPixel32(0, 7);

    window->GetButton("btnAlex")->FireClick();
    EXPECT_FALSE(logic->classicModel());
    EXPECT_FALSE(window->GetButton("btnSteve")->selected());
    EXPECT_NE(preview->texture()->GetPixel32(0, 7), classicHair);

    // Puts the shared setting in a known state, so the first click must turn it on and the second
    // off again.
    UIConfig::SetButtonSound(false);
    window->GetButton("btnSound")->FireClick();
    EXPECT_TRUE(UIConfig::buttonSound());
    window->GetButton("btnSound")->FireClick();
    EXPECT_FALSE(UIConfig::buttonSound());

    window->GetButton("btnSkinMarket")->FireClick();
    EXPECT_TRUE(UIRoot::inst().toastVisible());
    EXPECT_EQ(UIRoot::inst().toastText(), "Coming soon");
    // Attached after the market click, so the list holds just the two clicks that follow, in their
    // order.
    logic->onAction = [&](const std::string& name) { actions.push_back(name); };
    window->GetButton("btnStart")->FireClick();
    window->GetButton("btnSetting")->FireClick();
    EXPECT_EQ(actions, (std::vector<std::string>{"btnStart", "btnSetting"}));
}

}  // namespace
