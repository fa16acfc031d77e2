#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/Config.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UIContract.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "shell/ColorSelectorLogic.h"
#include "shell/EditorScene.h"
#include "shell/EditorShortcuts.h"
#include "shell/EditorWindowBehaviours.h"
#include "shell/MainControlLogic.h"
#include "support/QtUiTestEnvironment.h"

namespace {

// The real UI package on an offscreen Qt Quick window, with the editor scene's contracts
// registered as the app registers them.
class SceneContractsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QtUiTestEnvironment::App("contracts_tests");
        Runtime::Reset(std::make_shared<FakeClock>());
        ASSERT_EQ(UIPackage::AddPackage(MainControlLogic::PackagePath), Config::UI_PACKAGE);
        QtUiTestEnvironment::OpenWindow(window_, stage_);
        EditorScene::RegisterContracts();
    }
    void TearDown() override {
        UIRoot::inst().RemoveChildren();
        stage_.reset();
        window_.reset();
        Runtime::Reset();
    }

    static std::set<std::string> RegisteredWindows() {
        std::set<std::string> windows;
        for (const UIContract& c : UIContracts::All()) windows.insert(c.window);
        return windows;
    }

private:
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<UiStage> stage_;
};

// Each contract is built from the tables its behaviour binds its controls through, so a control
// renamed in the package (or in a table) fails here.
TEST_F(SceneContractsTest, EveryRegisteredContractHoldsInThePackage) {
    ASSERT_FALSE(UIContracts::All().empty());
    for (const UIContract& contract : UIContracts::All()) {
        EXPECT_FALSE(contract.controls.empty()) << contract.window;
        EXPECT_EQ(CheckContract(contract), std::vector<std::string>{}) << contract.window;
    }
}

// The scene's screens and every behaviour a window of the scene gets by name are registered once.
TEST_F(SceneContractsTest, EveryBehaviourOfTheSceneRegistersItsContract) {
    const std::set<std::string> registered = RegisteredWindows();
    for (const char* screen : {Config::SPLASH_ACTIVITY, Config::THREE_D_ACTIVITY,
                               Config::THREE_D_PART_ACTIVITY, ColorSelectorLogic::kOverlayName})
        EXPECT_TRUE(registered.count(screen)) << screen;
    int windows = 0;
    for (const WindowEntry& row : Config::WINDOWS()) {
        const std::string_view logic = row.logicFor(SceneKind::Editor);
        if (logic.empty() || !EditorWindowBehaviours::Has(logic)) continue;
        const UIContract* contract = EditorWindowBehaviours::ContractOf(logic);
        ASSERT_NE(contract, nullptr) << logic;
        EXPECT_EQ(contract->window, row.name) << logic << " binds the controls of its own window";
        EXPECT_EQ(UIContracts::ForWindow(std::string(row.name)).size(), 1u) << row.name;
        ++windows;
    }
    EXPECT_GE(windows, 8) << "the window behaviours of the editor scene";
    const std::size_t before = UIContracts::All().size();
    EditorScene::RegisterContracts();
    EXPECT_EQ(UIContracts::All().size(), before) << "a second registration adds nothing";
}

// A contract names what its behaviour binds: the flat editor's includes the anchors it places the
// scene objects at, the 3D editors' the tool bar they share.
TEST_F(SceneContractsTest, TheEditorScreensContractsNameTheirBoundControls) {
    struct Case {
        const char* window;
        std::vector<std::string> controls;
    };
    const Case cases[] = {
        {Config::SPLASH_ACTIVITY,
         {"anchorPlane", "anchorPreview", "anchorMaskTop", "anchorMaskBottom", "anchorMaskDraw",
          "anchorMaskClear", "anchorMaskMosaicDraw", "BtnColor7", "QuickColor7", "SurfaceBottom",
          "btnShowModule", "btnMenu"}},
        {Config::THREE_D_ACTIVITY,
         {"btnMenu", "btnSkinMarket", "BtnColor5", "c7", "rubber_display", "btnResetRotate"}},
        {Config::THREE_D_PART_ACTIVITY, {"btnPreview", "btnSaveSkin", "QuickColor5", "c5"}},
    };
    for (const Case& c : cases) {
        const auto found = UIContracts::ForWindow(c.window);
        ASSERT_EQ(found.size(), 1u) << c.window;
        std::set<std::string> names;
        for (const UIControlEntry& entry : found.front().controls) names.insert(entry.name);
        for (const std::string& control : c.controls)
            EXPECT_TRUE(names.count(control)) << c.window << ": " << control;
    }
    // Five quick colours on the 3D editors, seven on the flat one.
    for (const char* window : {Config::THREE_D_ACTIVITY, Config::THREE_D_PART_ACTIVITY}) {
        const auto found = UIContracts::ForWindow(window);
        ASSERT_EQ(found.size(), 1u) << window;
        for (const UIControlEntry& entry : found.front().controls)
            EXPECT_NE(entry.name, "BtnColor6") << window;
    }
}

// The keyboard shortcuts click the editor screens' buttons by name: each is one the screen binds.
TEST_F(SceneContractsTest, EveryButtonAShortcutClicksIsBoundByItsScreen) {
    using Command = EditorShortcuts::Command;
    const Command commands[] = {Command::Undo,   Command::Redo,  Command::Brush,       Command::Mosaic,
                                Command::Eraser, Command::Fill,  Command::Picker,      Command::Size1,
                                Command::Size2,  Command::Size3, Command::LayerSwitch, Command::Save};
    const char* tools[] = {"btnDraw", "btnMosaicDraw", "btnClearColor", "btnFillColor", "btnGetColor"};
    for (const char* screen :
         {EditorShortcuts::kFlatScreen, Config::THREE_D_ACTIVITY, Config::THREE_D_PART_ACTIVITY}) {
        const auto found = UIContracts::ForWindow(screen);
        ASSERT_EQ(found.size(), 1u) << screen;
        std::set<std::string> buttons;
        for (const UIControlEntry& entry : found.front().controls)
            if (entry.kind == UIKind::Button) buttons.insert(entry.name);
        int clicked = 0;
        for (Command command : commands) {
            for (const char* tool : tools) {
                const std::string control = EditorShortcuts::ControlFor(screen, command, tool);
                if (control.empty()) continue;
                EXPECT_TRUE(buttons.count(control)) << screen << ": " << control;
                ++clicked;
            }
        }
        EXPECT_GT(clicked, 40) << screen;
    }
}

// A control renamed in the package is reported against the contract.
TEST_F(SceneContractsTest, ARenamedControlIsReported) {
    const auto found = UIContracts::ForWindow(Config::SPLASH_ACTIVITY);
    ASSERT_EQ(found.size(), 1u);
    UIContract renamed = found.front();
    for (UIControlEntry& entry : renamed.controls)
        if (entry.name == "anchorMaskDraw") entry.name = "anchorMaskDrawn";
    EXPECT_EQ(CheckContract(renamed),
              std::vector<std::string>{"Quillmar/h_Index: anchorMaskDrawn is missing"});
}

}  // namespace
