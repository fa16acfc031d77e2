/*
 * Checks the 3D editor's part window, where a selected button stands for a hidden part, and the
 * controls that three behaviours rely on. The tests open the window over a loaded editor, change
 * the selection, then either confirm it, which writes the Config flags and switches the meshes, or
 * dismiss it, which must restore the buttons and leave flags and model alone. The HIDE flags read
 * the other way round from their names: true means the part is shown.
 */
#include "../../shell/editor/EditorSceneFixture.h"
#include "platform/ui/UIPackage.h"
#include "shell/ColorSelectorLogic.h"
#include "screens/ModulePartsLogic.h"

namespace {
// Buttons, meshes, the hidden array and the flag tables are read with the same index, so a change
// of order here has to be made in all of them.
constexpr const char* kPartButtons[] = {"btnHead",     "btnBody",    "btnLeftArm",
                                        "btnRightArm", "btnLeftLeg", "btnRightLed"};
// The meshes of those parts in the same order (head, body, left arm, right arm, left leg, right leg).
constexpr const char* kPartMeshes[] = {"Renderer08", "Renderer09", "Renderer11",
                                       "Renderer10", "Renderer12", "Renderer13"};

class ModulePartsLogicTest : public EditorSceneFixture {
protected:
    void OpenParts() {
        Click(Button3D("btnSelected"));
        ASSERT_EQ(TopName(), Config::MODULE_PARTS);
    }
    static UIButton* Part(int i) { return Button(Config::MODULE_PARTS, kPartButtons[i]); }
    // activeSelf is the mesh's own switch, whatever its parents are set to. The result of Find is
    // used at once, so the model must have a child of this name.
    static bool MeshShown(GameObject* model, int i) {
        return model->transform()->Find(kPartMeshes[i])->gameObject()->activeSelf();
    }
    // The window closes 0.3 s after its button: still on top just before, gone just after.
    void ExpectClosesAfterThreeTenths() {
        // 0.25 s and 0.06 s add up to 0.31 s, just past the delay. Callers must not run a Frame
        // between the closing click and this call, or the first check would come too late.
        Frame(0.25);
        EXPECT_EQ(TopName(), Config::MODULE_PARTS);
        Frame(0.06);
        EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
        EXPECT_NE(Window(Config::MODULE_PARTS), nullptr) << "kept for the next opening";
    }
};

struct OkCase {
    const char* label;
    bool steve;
    // True means the button gets selected and the part is to be hidden; the matching flag then
    // ends up false.
    std::array<bool, 6> hidden;
};

class PartsOkTest : public ModulePartsLogicTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(PartsOkTest, HidesExactlyTheSelectedPartsOfTheCurrentModel) {
    const OkCase& p = GetParam();
    // Mark, model and skin are set before LoadEditor, so that the editor comes up with them.
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
    Config::IS_STEVE_SKIN = p.steve;
    Config::CURRENT_3D_SKIN = SolidSkin(64, {9, 9, 9, 255});
    LoadEditor();
    OpenParts();
    // Sets all six, the false ones too, so the selection the window opened with has no influence.
    for (int i = 0; i < 6; ++i) Part(i)->SetSelected(p.hidden[i]);
    Button(Config::MODULE_PARTS, "btnOk")->FireClick();

    const std::array<bool*, 6> steve = {&Config::HIDE_STEVE_HEAD,     &Config::HIDE_STEVE_BODY,
                                        &Config::HIDE_STEVE_LEFT_ARM, &Config::HIDE_STEVE_RIGHT_ARM,
                                        &Config::HIDE_STEVE_LEFT_LEG, &Config::HIDE_STEVE_RIGHT_LEG};
    const std::array<bool*, 6> alex = {&Config::HIDE_ALEX_HEAD,     &Config::HIDE_ALEX_BODY,
                                       &Config::HIDE_ALEX_LEFT_ARM, &Config::HIDE_ALEX_RIGHT_ARM,
                                       &Config::HIDE_ALEX_LEFT_LEG, &Config::HIDE_ALEX_RIGHT_LEG};
    GameObject* model = p.steve ? control()->MainModule : control()->MainAlexModule;
    for (int i = 0; i < 6; ++i) {
        // For SteveHeadAndLeftArm entries 0 and 2 are true: HIDE_STEVE_HEAD and
        // HIDE_STEVE_LEFT_ARM must be false, Renderer08 and Renderer11 inactive, and the other
        // four parts shown.
        EXPECT_EQ(*(p.steve ? steve : alex)[i], !p.hidden[i]) << kPartButtons[i];
        EXPECT_TRUE(*(p.steve ? alex : steve)[i]) << "the other model's flags stay";
        EXPECT_EQ(MeshShown(model, i), !p.hidden[i]) << kPartMeshes[i];
    }
    ExpectClosesAfterThreeTenths();
}

INSTANTIATE_TEST_SUITE_P(
    Selections, PartsOkTest,
    ::testing::Values(OkCase{"SteveHeadAndLeftArm", true, {true, false, true, false, false, false}},
                      OkCase{"SteveEverything", true, {true, true, true, true, true, true}},
                      OkCase{"AlexRightLeg", false, {false, false, false, false, false, true}},
                      OkCase{"AlexNothing", false, {false, false, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.label); });

class PartsDismissTest : public ModulePartsLogicTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PartsDismissTest, PutsTheButtonsBackAndChangesNothing) {
    // False hides the body, so head and body start in opposite states.
    Config::HIDE_STEVE_BODY = false;
    LoadEditor();
    // Brings the meshes in line with the flags, which the mesh checks at the end depend on.
    control()->modulePartShowOrHide();
    OpenParts();
    EXPECT_TRUE(Part(1)->selected()) << "opening shows the body as hidden";
    EXPECT_FALSE(Part(0)->selected());
    // Flips one button on and the other off, so that neither clearing all buttons nor selecting
    // all would pass as putting them back.
    Part(0)->SetSelected(true);
    Part(1)->SetSelected(false);
    Button(Config::MODULE_PARTS, GetParam())->FireClick();

    EXPECT_FALSE(Part(0)->selected());
    EXPECT_TRUE(Part(1)->selected());
    EXPECT_TRUE(Config::HIDE_STEVE_HEAD);
    EXPECT_FALSE(Config::HIDE_STEVE_BODY);
    EXPECT_TRUE(MeshShown(control()->MainModule, 0));
    EXPECT_FALSE(MeshShown(control()->MainModule, 1));
    ExpectClosesAfterThreeTenths();
}

INSTANTIATE_TEST_SUITE_P(Buttons, PartsDismissTest, ::testing::Values("btnCancel", "btnClose"));

// Every control a behaviour looks up exists in the package with the kind it expects.
class WindowContractTest : public EditorSceneFixture,
                           public ::testing::WithParamInterface<const UIContract* (*)()> {};

TEST_P(WindowContractTest, TheWindowHasEveryControlItsBehaviourUses) {
    // The package has to be added first, as the contract is checked against what it contains.
    ASSERT_EQ(UIPackage::AddPackage(MainControlLogic::PackagePath), Config::UI_PACKAGE);
    const UIContract& contract = *GetParam()();
    // An empty contract would give no problems and let the check below pass without testing
    // anything.
    EXPECT_FALSE(contract.controls.empty());
    const auto problems = CheckContract(contract);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// The lambdas capture nothing and so convert to plain function pointers; Contract() is called when
// the test runs, not while the suite is registered. They return an address, so the contract must
// outlive the call.
INSTANTIATE_TEST_SUITE_P(Behaviours, WindowContractTest,
                         ::testing::Values([] { return &ThreeDActivityLogic::Contract(); },
                                           [] { return &ModulePartsLogic::Contract(); },
                                           [] { return &ColorSelectorLogic::Contract(); }));
}  // namespace
