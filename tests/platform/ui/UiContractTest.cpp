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

// The controls of the whole-model editor window, as its behaviour uses them.
UIContract wholeModelEditor() {
    UIContract c{"Quillmar", "h_Index_3d", {}};
    for (const char* name : {"btnMenu",
                             "btnCreateSkin",
                             "btnDraw",
                             "btnMosaicDraw",
                             "btnClearColor",
                             "btnPaintSize1",
                             "btnPaintSize4",
                             "btnPaintSize9",
                             "btnMosaicPaintSize1",
                             "btnMosaicPaintSize4",
                             "btnMosaicPaintSize9",
                             "btnClearSize1",
                             "btnClearSize4",
                             "btnClearSize9",
                             "btnFillColor",
                             "btnGetColor",
                             "btnSaveSkin",
                             "btnSkinMarket",
                             "btnSelected",
                             "btnBack",
                             "btnNext",
                             "btnSkinScenes",
                             "btnShare",
                             "btnSwitchEditModule",
                             "btnSetting",
                             "colorDisk",
                             "btnSkinOrCloth",
                             "btnResetRotate",
                             "BtnColor1",
                             "BtnColor2",
                             "BtnColor3",
                             "BtnColor4",
                             "BtnColor5"})
        c.controls.push_back({name, UIKind::Button});
    for (const char* name :
         {"QuickColor1", "QuickColor2", "QuickColor3", "QuickColor4", "QuickColor5", "ShowColor"})
        c.controls.push_back({name, UIKind::Graph});
    for (const char* name : {"c1", "c5", "c6", "c7"}) c.controls.push_back({name, UIKind::Controller});
    for (const char* name : {"quit", "brush_display", "mosaic_display", "rubber_display"})
        c.controls.push_back({name, UIKind::Transition});
    return c;
}

// The body-part editor has the same controls and the whole-skin preview.
UIContract bodyPartEditor() {
    UIContract c = wholeModelEditor();
    c.window = "h_Index_3DBodyPart";
    c.controls.push_back({"btnPreview", UIKind::Button});
    return c;
}

// The flat editor's main panel, as its controller uses it.
UIContract flatEditorPanel() {
    UIContract c{"Quillmar", "h_Index", {}};
    for (const char* name : {"btnMenu",
                             "btnCreateSkin",
                             "btnDraw",
                             "btnMosaicDraw",
                             "btnFillColor",
                             "btnGetColor",
                             "btnClearColor",
                             "btnPaintSize1",
                             "btnPaintSize4",
                             "btnPaintSize9",
                             "btnMosaicPaintSize1",
                             "btnMosaicPaintSize4",
                             "btnMosaicPaintSize9",
                             "btnClearSize1",
                             "btnClearSize4",
                             "btnClearSize9",
                             "btnSaveSkin",
                             "btnShowModule",
                             "btnSkinMarket",
                             "btnSelected",
                             "btnBack",
                             "btnNext",
                             "btnSkinScenes",
                             "btnShare",
                             "btnSwitchEditModule",
                             "btnSetting",
                             "btnReset",
                             "btnSkinOrCloth",
                             "colorDisk",
                             "SurfaceFront",
                             "SurfaceBack",
                             "SurfaceLeft",
                             "SurfaceRight",
                             "SurfaceTop",
                             "SurfaceBottom"})
        c.controls.push_back({name, UIKind::Button});
    for (int i = 1; i <= 7; ++i) {
        c.controls.push_back({"BtnColor" + std::to_string(i), UIKind::Button});
        c.controls.push_back({"QuickColor" + std::to_string(i), UIKind::Graph});
    }
    c.controls.push_back({"ShowColor", UIKind::Graph});
    for (const char* name : {"anchorPlane", "anchorPreview", "anchorMaskTop", "anchorMaskBottom",
                             "anchorMaskDraw", "anchorMaskClear", "anchorMaskMosaicDraw"})
        c.controls.push_back({name, UIKind::Component});
    for (const char* name : {"c1", "c5", "c6", "c7"}) c.controls.push_back({name, UIKind::Controller});
    for (const char* name : {"brush_display", "mosaic_display", "rubber_display"})
        c.controls.push_back({name, UIKind::Transition});
    return c;
}

// Small windows with their controls: name, then buttons, texts, controllers and transitions.
struct SmallWindow {
    const char* window;
    std::vector<const char*> buttons, texts, controllers, transitions;
};

std::vector<UIContract> smallWindows() {
    const std::vector<SmallWindow> windows = {
        {"h_HideShowBodyParts",
         {"btnClose", "btnOk", "btnCancel", "btnHead", "btnBody", "btnLeftArm", "btnRightArm", "btnLeftLeg",
          "btnRightLed"},
         {},
         {},
         {"quit"}},
        {"h_setting",
         {"btnClose", "btnOK", "btnGrid", "btnMirror", "btnSound", "btnVibrate", "btnAdd", "btnReduce"},
         {"tvColorRange"},
         {},
         {"quit"}},
        {"h_Menu", {"closeMenu", "mySkin", "feedBack", "btnChangeSize"}, {}, {}, {"quit"}},
        {"h_load", {}, {}, {"c1"}, {"t_Loading", "t_Uploading"}},
    };
    std::vector<UIContract> out;
    for (const SmallWindow& w : windows) {
        UIContract c{"Quillmar", w.window, {}};
        for (const char* n : w.buttons) c.controls.push_back({n, UIKind::Button});
        for (const char* n : w.texts) c.controls.push_back({n, UIKind::Text});
        for (const char* n : w.controllers) c.controls.push_back({n, UIKind::Controller});
        for (const char* n : w.transitions) c.controls.push_back({n, UIKind::Transition});
        out.push_back(std::move(c));
    }
    return out;
}

// Every behaviour's control table, checked against the package. New behaviours add their
// Contract() here (or register it with UIContracts).
std::vector<UIContract> packageContracts() {
    std::vector<UIContract> all = {WelcomeLogic::Contract(), wholeModelEditor(), bodyPartEditor(),
                                   flatEditorPanel()};
    for (const UIContract& c : smallWindows()) all.push_back(c);
    for (const UIContract& c : UIContracts::All()) all.push_back(c);
    return all;
}

TEST_F(UiTest, EveryWindowOfThePackageLoads) {
    const auto names = UIPackage::WindowNames("Quillmar");
    ASSERT_FALSE(names.empty());
    EXPECT_NE(std::find(names.begin(), names.end(), "h_Welcome"), names.end());
    for (const std::string& name : names) {
        auto window = UIPackage::CreateObject("Quillmar", name);
        EXPECT_NE(window, nullptr) << name;
        if (window) window->Dispose();
    }
}

TEST_F(UiTest, EveryContractHoldsInThePackage) {
    for (const UIContract& contract : packageContracts()) {
        const auto problems = CheckContract(contract);
        EXPECT_TRUE(problems.empty())
            << contract.window << ": " << (problems.empty() ? "" : problems.front());
    }
}

TEST_F(UiTest, ContractCheckerReportsMissingAndWrongKindControls) {
    struct Case {
        UIControlEntry control;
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
        const auto problems = CheckContract({"UiTest", "h_TestPanel", {c.control}});
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty())
                << c.control.name << ": " << (problems.empty() ? "" : problems.front());
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.control.name;
            EXPECT_EQ(problems.front(), c.problem);
        }
    }
    const auto absent = CheckContract({"UiTest", "h_NoSuchWindow", {}});
    EXPECT_EQ(absent, std::vector<std::string>{"UiTest/h_NoSuchWindow: the window does not load"});
}

TEST_F(UiTest, RegisteredContractsAreFoundByWindow) {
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
    const Color32 classicHair = preview->texture()->GetPixel32(0, 7);

    window->GetButton("btnAlex")->FireClick();
    EXPECT_FALSE(logic->classicModel());
    EXPECT_FALSE(window->GetButton("btnSteve")->selected());
    EXPECT_NE(preview->texture()->GetPixel32(0, 7), classicHair);

    UIConfig::SetButtonSound(false);
    window->GetButton("btnSound")->FireClick();
    EXPECT_TRUE(UIConfig::buttonSound());
    window->GetButton("btnSound")->FireClick();
    EXPECT_FALSE(UIConfig::buttonSound());

    window->GetButton("btnSkinMarket")->FireClick();
    EXPECT_TRUE(UIRoot::inst().toastVisible());
    EXPECT_EQ(UIRoot::inst().toastText(), "Coming soon");
    logic->onAction = [&](const std::string& name) { actions.push_back(name); };
    window->GetButton("btnStart")->FireClick();
    window->GetButton("btnSetting")->FireClick();
    EXPECT_EQ(actions, (std::vector<std::string>{"btnStart", "btnSetting"}));
}

}  // namespace
