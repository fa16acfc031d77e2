/*
 * Tests the window in which the user picks one of six body parts, from opening it to OK, Cancel or
 * Close. A test puts the current part into Config, opens the chooser for one of the two editors,
 * fires its buttons and then reads back Config, the selected radio buttons and the active meshes
 * of the preview views. The host notes flat layout refreshes in a list, which shows whether OK
 * reached the flat editor. Window, views and Config persist within a test, so loops set their
 * start state again on each pass. The fake clock moves only through Frame and Run, so a window
 * that closes with a delay needs enough frames before the next opening.
 */
#include "PreviewFixture.h"

namespace {
class PartChooserTest : public PreviewFixture {
protected:
    // What the flat editor's (or the body-part editor's) chooser button does, then the frames until
    // the window's behaviour has started.
    ModulePartsPlaneLogic* OpenChooser(bool fromFlatEditor) {
        // The flag tells the window which editor opened it, and so which views OK will update. It
        // is set before the frame runs, so the behaviour already has it when that frame reaches
        // it.
        auto window = host->openWindowByName(Config::MODULE_PARTS_PLANE);
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        auto* logic = window->gameObject()->GetComponent<ModulePartsPlaneLogic>();
        logic->isPlaneDraw(fromFlatEditor);
        Frame();
        return logic;
    }
    // Gives null until the host has made the window, so OpenChooser has to come first. The host
    // keeps the window after it closes, so the lookup still works then.
    UIButton* Chooser(const char* name) { return Button(Config::MODULE_PARTS_PLANE, name); }

    // The part numbers whose radio buttons are selected.
    std::vector<int> SelectedParts() {
        // Collects every selected button instead of stopping at the first, so a comparison with a
        // single part also proves that no second button is lit.
        std::vector<int> parts;
        for (int part = 1; part <= 6; ++part)
            if (Chooser(kPartButtons[part - 1])->selected()) parts.push_back(part);
        return parts;
    }

    // The order carries the meaning: part n sits at index n - 1, so part 4 is btnRightArm at index
    // 3. The names must match the controls of the UI package exactly, btnRightLed included.
    static constexpr const char* kPartButtons[] = {"btnHead",     "btnBody",    "btnLeftArm",
                                                   "btnRightArm", "btnLeftLeg", "btnRightLed"};
};

TEST_F(PartChooserTest, OpensWithTheCurrentPartChosen) {
    // The first opening selects the part set before; every later one the part OK made current.
    Config::CURRENT_SHOW_PLANE_PART = 4;
    OpenChooser(true);
    EXPECT_EQ(SelectedParts(), std::vector<int>{4});
    // Together with the 4 above, the order reaches all six parts, and each differs from the one
    // before, so a selection left over from the last opening would fail the check.
    for (int part : {1, 6, 2, 5, 3}) {
        Click(Chooser(kPartButtons[part - 1]));
        Click(Chooser("btnOk"));
        // Long enough for the window to leave the screen, so the next opening is a real one.
        Run(0.4);
        OpenChooser(true);
        EXPECT_EQ(SelectedParts(), std::vector<int>{part});
    }
}

// OK from the flat editor: the chosen part becomes current, the flat layout shows its face and the
// live preview of the current model shows only that part (with its overlay while it is painted).
TEST_F(PartChooserTest, OkFromTheFlatEditorShowsTheChosenPartOnTheFlatLayoutAndTheLivePreview) {
    struct Case {
        bool isSteve;
        bool overlay;
        int from;
        int chosen;
        std::vector<std::string> meshes;
    };
    // An overlay mesh has its base mesh's number plus 6, as in 12 and 18. The arms cross over:
    // part 3 is Renderer11 and part 4 is Renderer10. The last case confirms the part that is
    // already current, which must still refresh the layout.
    const Case cases[] = {
        {true, false, 2, 5, {"Renderer12"}},  {true, true, 2, 5, {"Renderer12", "Renderer18"}},
        {false, false, 1, 3, {"Renderer11"}}, {false, true, 6, 4, {"Renderer10", "Renderer16"}},
        {true, false, 3, 3, {"Renderer11"}},
    };
    for (const Case& c : cases) {
        Config::IS_STEVE_SKIN = c.isSteve;
        // The flag means painting the base skin, so it is the inverse of the overlay column.
        Config::IS_DRAW_SKIN_PLANE = !c.overlay;
        Config::CURRENT_SHOW_PLANE_PART = c.from;
        // The same host serves all the cases; without clearing, refreshes from earlier ones would
        // break the exact comparison below.
        host->refreshedPlaneParts.clear();
        PlaneModuleRefreshLogic* preview = scene().currentLivePreview();
        // Puts the preview on a known side, so the angle check after OK can tell whether showing
        // another part also turned the model.
        preview->refreshRotate(PlaneModuleRefreshLogic::ROTATE_FRONT);
        OpenChooser(true);
        Click(Chooser(kPartButtons[c.chosen - 1]));
        EXPECT_EQ(SelectedParts(), std::vector<int>{c.chosen}) << "one radio button at a time";
        EXPECT_EQ(Config::CURRENT_SHOW_PLANE_PART, c.from) << "nothing changes before OK";
        Click(Chooser("btnOk"));
        EXPECT_EQ(Config::CURRENT_SHOW_PLANE_PART, c.chosen);
        // The host notes the current part at the moment of the call. A single entry with the new
        // number proves one refresh and also its order: in the first case, a refresh before the
        // part was stored would have noted 2, not 5.
        EXPECT_EQ(host->refreshedPlaneParts, std::vector<int>{c.chosen});
        EXPECT_EQ(ActiveMeshes(*preview), c.meshes) << c.chosen;
        EXPECT_TRUE(SameRotation(preview->turnedObject()->localRotation(), Euler({15, 15, 0})))
            << "the preview keeps its side";
        EXPECT_TRUE(ActiveMeshes(*host->partModules.steve.view).empty())
            << "the body-part models stay hidden";
        EXPECT_TRUE(ActiveMeshes(*host->partModules.alex.view).empty());
        Run(0.4);
        EXPECT_EQ(UIRoot::inst().topWindow(), nullptr);
    }
}

// Runs the same OK with the flag for the body-part editor, where only the part view of the current
// model may change.
TEST_F(PartChooserTest, OkFromTheBodyPartEditorShowsThePartOnThatEditorsViewOnly) {
    struct Case {
        bool isSteve;
        bool overlay;
        std::vector<std::string> meshes;
    };
    const Case cases[] = {
        {true, false, {"Renderer13"}},
        {false, false, {"Renderer13"}},
        {true, true, {"Renderer13", "Renderer19"}},
        {false, true, {"Renderer13", "Renderer19"}},
    };
    for (const Case& c : cases) {
        Config::IS_STEVE_SKIN = c.isSteve;
        // The body-part editor has its own paint flag, separate from the flat editor's, and it is
        // the one that decides here whether the overlay mesh shows.
        Config::IS_DRAW_SKIN_3D_PART = !c.overlay;
        Config::CURRENT_SHOW_PLANE_PART = 1;
        // Brings both views to the head in this case's paint mode. Otherwise they would still show
        // what the previous case left, and the untouched view could not be compared with the head.
        for (PartModuleDrawLogic* view : {host->partModules.steve.view, host->partModules.alex.view})
            view->ModulePartDrawShowOrHide();
        // Taken before the window opens, as the reference for showing that OK leaves the live
        // preview alone.
        const auto livePreviewBefore = ActiveMeshes(*scene().currentLivePreview());
        host->refreshedPlaneParts.clear();
        OpenChooser(false);
        Click(Chooser("btnRightLed"));
        Click(Chooser("btnOk"));
        EXPECT_EQ(Config::CURRENT_SHOW_PLANE_PART, 6);
        PartModuleDrawLogic* used = c.isSteve ? host->partModules.steve.view : host->partModules.alex.view;
        PartModuleDrawLogic* other = c.isSteve ? host->partModules.alex.view : host->partModules.steve.view;
        EXPECT_EQ(ActiveMeshes(*used), c.meshes) << c.isSteve << c.overlay;
        const std::vector<std::string> head = c.overlay ? std::vector<std::string>{"Renderer08", "Renderer14"}
                                                        : std::vector<std::string>{"Renderer08"};
        EXPECT_EQ(ActiveMeshes(*other), head) << "the other model's view is left alone";
        EXPECT_TRUE(host->refreshedPlaneParts.empty()) << "the flat layout is not refreshed";
        EXPECT_EQ(ActiveMeshes(*scene().currentLivePreview()), livePreviewBefore);
        Run(0.4);
        EXPECT_EQ(UIRoot::inst().topWindow(), nullptr);
    }
}

// Close and Cancel drop the choice: the part stays, the buttons show it again, the window leaves
// after its transition, and the next opening shows the current part.
TEST_F(PartChooserTest, CloseAndCancelLeaveThePartUnchanged) {
    for (const char* exit : {"btnCancel", "btnClose"}) {
        Config::CURRENT_SHOW_PLANE_PART = 2;
        host->refreshedPlaneParts.clear();
        PlaneModuleRefreshLogic* preview = scene().currentLivePreview();
        // Brings the live preview to part 2 first, so finding Renderer09 at the end means that the
        // dropped choice never reached it.
        preview->RefreshModulePartShowOrHide();
        OpenChooser(true);
        Click(Chooser("btnLeftLeg"));
        // Fired without a frame, so the checks that follow see what the click itself did, before
        // any delay has begun to run.
        Chooser(exit)->FireClick();
        EXPECT_EQ(Config::CURRENT_SHOW_PLANE_PART, 2) << exit;
        EXPECT_EQ(SelectedParts(), std::vector<int>{2}) << exit;
        EXPECT_TRUE(host->refreshedPlaneParts.empty()) << exit;
        // Run moves in whole frames and can pass its target by almost 1/60 s. The margin of 0.05 s
        // is about three frames, so this still ends before the window leaves, and the 0.06 s below
        // carry the clock past it.
        Run(ModulePartsPlaneLogic::kCloseDelay - 0.05);
        EXPECT_EQ(TopName(), Config::MODULE_PARTS_PLANE) << exit;
        Run(0.06);
        EXPECT_EQ(UIRoot::inst().topWindow(), nullptr) << exit;
        EXPECT_EQ(ActiveMeshes(*preview), std::vector<std::string>{"Renderer09"}) << exit;

        OpenChooser(true);
        EXPECT_EQ(SelectedParts(), std::vector<int>{2}) << "reopened after " << exit;
        Click(Chooser("btnCancel"));
        Run(0.4);
    }
}

TEST_F(PartChooserTest, APartNumberOutsideTheSixSelectsNoButton) {
    OpenChooser(true);
    auto* logic = host->getGComponentByName(Config::MODULE_PARTS_PLANE)
                      ->gameObject()
                      ->GetComponent<ModulePartsPlaneLogic>();
    // The nearest numbers on both sides of the valid range 1 to 6. ResetSelected reads the current
    // part again, so it has to clear the button selected before.
    for (int part : {0, 7}) {
        Config::CURRENT_SHOW_PLANE_PART = part;
        logic->ResetSelected();
        EXPECT_TRUE(SelectedParts().empty()) << part;
    }
    // OK with no button chosen keeps the number.
    Click(Chooser("btnOk"));
    // The last pass of the loop left 7 as the current part.
    EXPECT_EQ(Config::CURRENT_SHOW_PLANE_PART, 7);
}

TEST_F(PartChooserTest, TheWindowIsMadeOnceAndReused) {
    ModulePartsPlaneLogic* first = OpenChooser(true);
    Click(Chooser("btnCancel"));
    Run(0.4);
    ModulePartsPlaneLogic* second = OpenChooser(true);
    // The host attaches the behaviour only when it makes the window, so a second opening must
    // return the same object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(host->getGComponentByName(Config::MODULE_PARTS_PLANE)
                  ->gameObject()
                  ->GetComponents<ModulePartsPlaneLogic>()
                  .size(),
              1u);
    // One click of OK acts once even though the window opened twice.
    Config::CURRENT_SHOW_PLANE_PART = 1;
    host->refreshedPlaneParts.clear();
    Click(Chooser("btnBody"));
    Click(Chooser("btnOk"));
    // If each opening attached the click handler again, this one click would note the part twice,
    // giving {2, 2}.
    EXPECT_EQ(host->refreshedPlaneParts, std::vector<int>{2});
}
}  // namespace
