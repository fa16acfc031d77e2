/*
 * Drives the 3D part editor window as a user would: it opens the window on a skin, clicks buttons,
 * taps the screen and runs frames, then reads back the outcome. Outcomes are read from three
 * places: the static Config fields, the texels of the shared skin texture and the number of undo
 * steps. Config is both input and output here, so a test that needs a certain part sets
 * CURRENT_SHOW_PLANE_PART before it opens the window. Clicks that switch tools are mostly followed
 * by a frame before the flags are read.
 */
#include <filesystem>
#include <functional>

#include "PartEditorFixture.h"
#include "common/CommonUtils.h"
#include "platform/input/InputFeed.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Renderer.h"
#include "platform/texture/PngCodec.h"
#include "platform/ui/UIContract.h"
#include "platform/ui/UIGraph.h"
#include "screens/FlatEditorScreen.h"
#include "shell/ColorSelectorLogic.h"
#include "shell/ExceptionHandler.h"

namespace {
// Adds nothing to the fixture; it gives the suite its own name and serves as the base of the
// parameterised tap suite.
class PartEditorWindowTest : public PartEditorFixture {};

// Comparing with an empty list, rather than testing for emptiness, makes a failure print each
// string the check returned.
TEST_F(PartEditorWindowTest, ContractHoldsInThePackage) {
    OpenPartEditor();
    EXPECT_EQ(CheckContract(ThreeDPartsActivityLogic::Contract()), std::vector<std::string>{});
}

TEST_F(PartEditorWindowTest, OpeningRestsThePartAtZoomFortyWithTheBrushAndAnEmptyHistory) {
    Config::CURRENT_SHOW_PLANE_PART = 4;
    // These start values differ from the rest values on purpose. A thin grid, a target scale of 3
    // and a rotation of (10, 20, 30) would all survive if opening the window forgot to reset them.
    Config::MeshLineWidth64 = Config::MinMeshLineWidth64;
    Config::TARGET_SCALE = Vector3(3.0f);
    Config::MODULE_PART_ROTATE_VECTOR3 = Vector3(10.0f, 20.0f, 30.0f);
    OpenPartEditor();

    EXPECT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY);
    EXPECT_EQ(UIRoot::inst().numChildren(), 1) << "the whole-model window is taken off the screen";
    EXPECT_TRUE(pair.steve.root->activeSelf()) << "the controller shows the part model of the current model";
    EXPECT_FALSE(pair.alex.root->activeSelf());
    EXPECT_FALSE(control->MainModule->activeSelf()) << "the whole model is not shown behind the part";

    Transform* rootT = model().root->transform();
    EXPECT_FLOAT_EQ(rootT->localScale().x, 40.0f);
    EXPECT_FLOAT_EQ(Config::MODULE_PART_CURRENT_SCALE, 40.0f);
    EXPECT_EQ(Config::TARGET_SCALE, Vector3(1.0f));
    EXPECT_EQ(Config::MODULE_PART_ROTATE_VECTOR3, Vector3(0.0f, 180.0f, 0.0f));
    EXPECT_EQ(Config::MODULE_PART_MOVE_VECTOR3, Vector3(0.0f, -0.8f, 10.0f));
    // The rest position is split over two transforms: the parent carries (0, -0.8, 10) and the
    // root adds its own local (0, -0.4, 0). A change to one of them alone moves the resting part.
    EXPECT_EQ(model().parent->transform()->localPosition(), Vector3(0.0f, -0.8f, 10.0f));
    EXPECT_EQ(rootT->localPosition(), Vector3(0.0f, -0.4f, 0.0f));
    EXPECT_FLOAT_EQ(Config::MeshLineWidth64, Config::MaxMeshLineWidth64) << "the bind restores the grid";

    EXPECT_TRUE(Button("btnDraw")->selected());
    EXPECT_TRUE(Config::MODULE_PART_DRAW);
    EXPECT_FALSE(Config::MODULE_PART_MOSAIC_DRAW);
    EXPECT_FALSE(Config::MODULE_PART_CLEAR_COLOR);
    EXPECT_EQ(Window()->GetController("c5")->selectedIndex(), 1) << "the brush's size bar is open";
    // Compares identity, not content: the view has to paint on the very texture the test holds, or
    // the later texel checks would look at a skin nobody draws on.
    EXPECT_EQ(view()->GetTexture2D(), skin);
    ASSERT_NE(view()->skinTools, nullptr);
    EXPECT_EQ(UndoSteps(), 0u);
    // Part numbers do not run in step with the arrays for the arms. Part 4 is index 2, while part
    // 3 is index 3; for the head and body the index is the part number minus one.
    EXPECT_TRUE(model().base[2]->activeSelf()) << "part 4 is the right arm, Renderer10";
    EXPECT_EQ(logic->partModuleDrawLogic, view());
}

// The first argument is the skin size and the second chooses the model, with false for the slim
// one. The 128 size has to reach the slim view as its pngIs128 flag.
TEST_F(PartEditorWindowTest, TheSlimModelOpensOnItsOwnPartModel) {
    OpenPartEditor(128, false);
    EXPECT_FALSE(pair.steve.root->activeSelf());
    EXPECT_TRUE(pair.alex.root->activeSelf());
    EXPECT_EQ(logic->partModuleDrawLogic, pair.alex.view);
    EXPECT_EQ(pair.alex.view->GetTexture2D(), skin);
    EXPECT_TRUE(pair.alex.view->pngIs128);
}

// --- Painting through the recogniser ---

struct TapCase {
    // Becomes the last piece of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* label;
    int part;
    // Handed to FrontOnScreen to find the point to tap, whereas part selects what is shown. The
    // two must name the same part, or the tap would aim at a hidden mesh.
    const char* tag;
    SkinParts face;
};

class PartTapTest : public PartEditorWindowTest, public ::testing::WithParamInterface<TapCase> {};

// Exactly one texel changes because the brush is at size 1 after opening; with size 4 the same tap
// changes four, as the size test further down shows. The undo step therefore covers the whole
// difference, and one undo empties it.
TEST_P(PartTapTest, ATapOnTheShownPartPaintsOneTexelOfItsFrontAndAddsOneUndoStep) {
    const TapCase& c = GetParam();
    Config::CURRENT_SHOW_PLANE_PART = c.part;
    OpenPartEditor();
    Tap(FrontOnScreen(c.tag));

    // Kept as a copy of the result, since the redo check at the end needs the list from before the
    // undo.
    const auto changed = ChangedTexels(*skin);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(Inside(SkinLayout::PartsTable(true)[c.face], changed[0]))
        << "(" << changed[0].x << ", " << changed[0].y << ")";
    EXPECT_EQ(skin->GetPixel32(changed[0].x, changed[0].y), (view()->paintColor).ToColor32());
    EXPECT_EQ(UndoSteps(), 1u);

    Click("btnBack");
    EXPECT_TRUE(ChangedTexels(*skin).empty()) << "undo";
    Click("btnNext");
    EXPECT_EQ(ChangedTexels(*skin), changed) << "redo";
}

// The lambda names each instance by its label instead of its index, so a failure reads as LeftArm
// rather than 2.
INSTANTIATE_TEST_SUITE_P(Parts, PartTapTest,
                         ::testing::Values(TapCase{"Head", 1, "Head", SkinParts::FACE},
                                           TapCase{"Body", 2, "Body", SkinParts::BODY_FRONT},
                                           TapCase{"LeftArm", 3, "LeftArm", SkinParts::LEFT_ARM_FRONT},
                                           TapCase{"RightArm", 4, "RightArm", SkinParts::RIGHT_ARM_FRONT},
                                           TapCase{"LeftLeg", 5, "LeftLeg", SkinParts::LEFT_LEG_FRONT},
                                           TapCase{"RightLeg", 6, "RightLeg", SkinParts::RIGHT_LEG_FRONT}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PartEditorWindowTest, ChoosingAnotherPartShowsOnlyThatPartAndPaintsOnIt) {
    Config::CURRENT_SHOW_PLANE_PART = 3;
    OpenPartEditor();
    // The point is taken while the left arm is still shown and is reused after the switch. Tapping
    // the old place of the arm is what proves that its hidden mesh no longer takes the hit.
    const Vector2 centre = FrontOnScreen("LeftArm");

    // The part chooser's OK sets the part and asks the current view to show it.
    Config::CURRENT_SHOW_PLANE_PART = 1;
    view()->ModulePartDrawShowOrHide();
    const auto meshes = view()->partMeshes();
    // Part 1 is the first mesh, so index 0 alone may be active; every other mesh in the list has
    // to be off.
    for (std::size_t i = 0; i < meshes.size(); ++i) EXPECT_EQ(meshes[i]->activeSelf(), i == 0) << i;

    Tap(centre);
    const auto changed = ChangedTexels(*skin);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(Inside(SkinLayout::PartsTable(true)[SkinParts::FACE], changed[0]))
        << "the head is hit, the hidden arm is not";
}

TEST_F(PartEditorWindowTest, AfterTheLayerSwitchATapPaintsTheOverlayOfThePart) {
    Config::CURRENT_SHOW_PLANE_PART = 3;
    OpenPartEditor();
    // The mosaic tool is switched on first so that the return to the brush, caused by the layer
    // switch, shows up as a change.
    Click("btnMosaicDraw");
    Click("btnSkinOrCloth");
    EXPECT_FALSE(Config::IS_DRAW_SKIN_3D_PART);
    EXPECT_TRUE(Button("btnSkinOrCloth")->selected());
    EXPECT_TRUE(model().cloth[3]->activeSelf()) << "Renderer17 at once";
    EXPECT_TRUE(model().boxes[3]->activeSelf()) << "BoxLeftArm at once";
    EXPECT_TRUE(Config::MODULE_PART_DRAW) << "the switch goes back to the brush";
    EXPECT_FALSE(Config::MODULE_PART_MOSAIC_DRAW);
    EXPECT_EQ(Window()->GetController("c1")->selectedIndex(), 0);

    // The second argument aims at the front of the overlay instead of the base mesh. The painted
    // texel must then lie in the overlay table, not in the base one used by the tap tests.
    Tap(FrontOnScreen("LeftArm", true));
    const auto changed = ChangedTexels(*skin);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(Inside(SkinLayout::PartsClothTable(true)[SkinParts::LEFT_ARM_FRONT], changed[0]));

    // The same button switches back. The overlay mesh and its box go away, while the base mesh
    // stays, as it is shown in both modes.
    Click("btnSkinOrCloth");
    EXPECT_TRUE(Config::IS_DRAW_SKIN_3D_PART);
    EXPECT_FALSE(model().cloth[3]->activeSelf());
    EXPECT_FALSE(model().boxes[3]->activeSelf());
    EXPECT_TRUE(model().base[3]->activeSelf());
}

TEST_F(PartEditorWindowTest, APickedColourGoesIntoTheSelectedSlotOfThisWindow) {
    Config::CURRENT_SHOW_PLANE_PART = 2;
    OpenPartEditor();
    const Color32 marked{200, 10, 20, 255};
    const Vector2 point = FrontOnScreen("Body");
    // Find the texel under the point by painting it once, then mark it.
    Tap(point);
    const auto changed = ChangedTexels(*skin);
    ASSERT_EQ(changed.size(), 1u);
    // The mark is written straight into the texture and bypasses the undo history. The one step
    // counted at the end is therefore the finding tap's, and picking has added none.
    skin->SetPixel32(changed[0].x, changed[0].y, marked);
    skin->Apply();

    // The slot is chosen before the picker, because the picked colour goes into whichever slot is
    // selected at that moment.
    Click("BtnColor3");
    Click("btnGetColor");
    Frame();
    EXPECT_TRUE(Config::MODULE_PART_GET_COLOR);
    EXPECT_FALSE(Config::MODULE_PART_DRAW);
    // The same screen point hits the same texel, which now holds the mark. The colour has to
    // arrive in the brush, slot 3, the stored quick colour and the display of the current colour.
    Tap(point);
    EXPECT_EQ((view()->paintColor).ToColor32(), marked);
    EXPECT_EQ((Window()->GetGraph("QuickColor3")->color()).ToColor32(), marked);
    EXPECT_EQ((CommonUtils::loadQuickColor(3)).ToColor32(), marked) << "saved at once";
    EXPECT_EQ((Window()->GetGraph("ShowColor")->color()).ToColor32(), marked);
    EXPECT_EQ(UndoSteps(), 1u) << "picking changes no pixel and adds no step";
}

TEST_F(PartEditorWindowTest, TheColourPanelOpenedHereStoresItsColourInThisWindowsSlot) {
    OpenPartEditor();
    // Starting from the eraser makes the switch back to the brush visible once the panel's OK is
    // pressed.
    Click("btnClearColor");
    Click("BtnColor2");
    Click("colorDisk");
    EXPECT_TRUE(Config::COLOR_PANEL_IS_SHOW);
    ASSERT_TRUE(control->colorPanel->activeSelf());
    // The selector component sits on the first child of the panel, not on the panel object itself.
    auto* selector =
        control->colorPanel->transform()->GetChild(0)->gameObject()->GetComponent<ColorSelectorLogic>();
    ASSERT_NE(selector, nullptr);
    const Color chosen = Color::FromColor32({18, 52, 86, 255});
    selector->setPickerColor(chosen);
    selector->overlay()->GetButton("btnOk")->FireClick();
    Frame(0.35);

    // Colours are compared as 8-bit values, so small float differences from the conversion do not
    // fail the check.
    EXPECT_EQ(Window()->GetGraph("QuickColor2")->color().ToColor32(), chosen.ToColor32());
    EXPECT_EQ(view()->paintColor.ToColor32(), chosen.ToColor32());
    EXPECT_EQ(CommonUtils::loadQuickColor(2).ToColor32(), chosen.ToColor32());
    EXPECT_TRUE(Config::MODULE_PART_DRAW) << "the eraser gives way to the brush";
    EXPECT_FALSE(Config::MODULE_PART_CLEAR_COLOR);
}

TEST_F(PartEditorWindowTest, ADisabledRendererOfTheShownPartIsStillPainted) {
    OpenPartEditor();
    // Only the renderer component is switched off; the mesh object stays active. A tap has to find
    // the part whether or not it is drawn.
    model().base[0]->GetComponent<Renderer>()->SetEnabled(false);
    Tap(FrontOnScreen("Head"));
    EXPECT_EQ(ChangedTexels(*skin).size(), 1u);
}

// --- Tools and sizes ---

struct ToolCase {
    const char* button;
    // The expected state of the five part flags after the click. Each row in the table has exactly
    // one of them true.
    bool draw, mosaic, clear, fill, pick;
};

TEST_F(PartEditorWindowTest, TheToolButtonsAreOneChoiceOnThePartFlagsOnly) {
    OpenPartEditor();
    // The brush comes last because the window opens with it selected. In first place its row would
    // pass even if the button did nothing.
    const ToolCase cases[] = {
        {"btnMosaicDraw", false, true, false, false, false},
        {"btnClearColor", false, false, true, false, false},
        {"btnFillColor", false, false, false, true, false},
        {"btnGetColor", false, false, false, false, true},
        {"btnDraw", true, false, false, false, false},
    };
    for (const ToolCase& c : cases) {
        Click(c.button);
        Frame();
        EXPECT_EQ(Config::MODULE_PART_DRAW, c.draw) << c.button;
        EXPECT_EQ(Config::MODULE_PART_MOSAIC_DRAW, c.mosaic) << c.button;
        EXPECT_EQ(Config::MODULE_PART_CLEAR_COLOR, c.clear) << c.button;
        EXPECT_EQ(Config::MODULE_PART_FILL_COLOR, c.fill) << c.button;
        EXPECT_EQ(Config::MODULE_PART_GET_COLOR, c.pick) << c.button;
        // Each of the three controllers belongs to one tool and stands at 1 only while that tool
        // is active. For fill and pick all three stay at 0, so no size bar is open.
        EXPECT_EQ(Window()->GetController("c5")->selectedIndex(), c.draw ? 1 : 0) << c.button;
        EXPECT_EQ(Window()->GetController("c7")->selectedIndex(), c.mosaic ? 1 : 0) << c.button;
        EXPECT_EQ(Window()->GetController("c6")->selectedIndex(), c.clear ? 1 : 0) << c.button;
        EXPECT_EQ(control->MaskClear->activeSelf(), c.clear) << c.button;
    }
    // The part editor has its own set of flags, and using its tools must not change the tool
    // chosen for the whole model.
    EXPECT_FALSE(Config::MODULE_MOSAIC_DRAW || Config::MODULE_CLEAR_COLOR || Config::MODULE_FILL_COLOR ||
                 Config::MODULE_GET_COLOR)
        << "the whole-model flags stay as they were";
}

TEST_F(PartEditorWindowTest, TheSizeButtonsSetThePartSizesEveryFrame) {
    OpenPartEditor();
    struct SizeCase {
        const char* button;
        // Points at the Config field itself, so the loop reads the value after the frame rather
        // than a copy made when the table was built.
        int* size;
        int expected;
    };
    // Size 1 follows size 9 on purpose: as the first row it could pass on a value that was already
    // there.
    const SizeCase cases[] = {
        {"btnPaintSize4", &Config::PART_PAINT_SIZE, 4},
        {"btnPaintSize9", &Config::PART_PAINT_SIZE, 9},
        {"btnPaintSize1", &Config::PART_PAINT_SIZE, 1},
        {"btnMosaicPaintSize9", &Config::PART_PAINT_MOSAIC_SIZE, 9},
        {"btnMosaicPaintSize4", &Config::PART_PAINT_MOSAIC_SIZE, 4},
        {"btnClearSize4", &Config::PART_CLEAR_SIZE, 4},
        {"btnClearSize9", &Config::PART_CLEAR_SIZE, 9},
    };
    for (const SizeCase& c : cases) {
        // The button is only marked as selected and no click is fired. The size is expected to
        // follow from the selection once a frame has run.
        Button(c.button)->SetSelected(true);
        Frame();
        EXPECT_EQ(*c.size, c.expected) << c.button;
    }
    EXPECT_EQ(Config::PAINT_SIZE, 1) << "the whole model's size is not the part's";

    // The loop left the brush at size 1, so 4 is selected again. Sizes count texels, not edge
    // lengths: 4 stands for a 2x2 block.
    Button("btnPaintSize4")->SetSelected(true);
    Frame();
    Tap(FrontOnScreen("Head"));
    EXPECT_EQ(ChangedTexels(*skin).size(), 4u) << "a 2x2 block with the size read this frame";
}

// --- Guards ---

struct GuardCase {
    const char* button;
    // True when an open colour panel swallows the button's click; fastBlocks is the same for a
    // click that follows another guarded one too closely.
    bool panelBlocks;
    bool fastBlocks;
};

TEST_F(PartEditorWindowTest, GuardsFilterClicksByColourPanelAndFastClick) {
    OpenPartEditor();
    // Both are captured by reference below and refreshed in every round just before the click, so
    // the checks compare with the state of that round.
    std::size_t steps = 0;
    bool layer = true;
    // What each button changes when its click goes through: the reset button the zoom, undo the
    // history, the layer switch the layer, the brush the eraser.
    const std::function<bool()> ran[] = {
        [&] { return model().root->transform()->localScale().x == 40.0f; },
        [&] { return UndoSteps() + 1 == steps; },
        [&] { return Config::IS_DRAW_SKIN_3D_PART != layer; },
        [&] { return Config::MODULE_PART_DRAW; },
    };
    // Rows are matched by index with the checks above, so a new button needs an entry at the same
    // place in both arrays.
    const GuardCase cases[] = {
        {"btnResetRotate", true, true},
        {"btnBack", true, false},
        {"btnSkinOrCloth", true, false},
        {"btnDraw", false, false},
    };
    // Runs four buttons through four combinations of panel and fast click. With btnBack, fast but
    // no panel, nothing blocks and the undo count drops by one; with the panel open it stays. With
    // btnResetRotate, fast alone already blocks, and the zoom stays at 60.
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const GuardCase& c = cases[k];
        for (const bool panel : {true, false}) {
            for (const bool fast : {true, false}) {
                // Prepares something for each button to change: a zoom of 60 for the reset to
                // bring back to 40, and below it a saved stroke for undo to remove.
                model().root->transform()->SetLocalScale(Vector3(60.0f));
                view()->skinTools->SetColor("Head", {10, 50}, Color{0, 0, 1, 1}, false, SkinToolsOptions{});
                view()->skinTools->saveOperationToStack();
                steps = UndoSteps();
                layer = Config::IS_DRAW_SKIN_3D_PART;
                // Puts the eraser on in each round, so that the brush button has a visible effect
                // when its click goes through.
                Click("btnClearColor");
                ASSERT_TRUE(Config::MODULE_PART_CLEAR_COLOR);
                // A guarded click a moment before makes the next guarded click a fast one.
                if (fast) {
                    // The call records the moment as well as answering. It has to return false
                    // itself, which needs the previous guarded click to be long enough ago.
                    ASSERT_FALSE(CommonUtils::isFastClick());
                }
                Frame(0.05);

                // The panel flag is raised only around the click under test. Left on, it would
                // carry over into the preparation of the next round.
                Config::COLOR_PANEL_IS_SHOW = panel;
                Button(c.button)->FireClick();
                Frame(0.35);
                Config::COLOR_PANEL_IS_SHOW = false;

                const bool blocked = (panel && c.panelBlocks) || (fast && c.fastBlocks);
                EXPECT_EQ(ran[k](), !blocked) << c.button << (panel ? " panel" : "") << (fast ? " fast" : "");
            }
        }
    }
}

// --- View reset and zoom ---

TEST_F(PartEditorWindowTest, TheResetButtonRestoresPoseZoomAndGrid) {
    OpenPartEditor();
    Transform* rootT = model().root->transform();
    Transform* parentT = model().parent->transform();
    // Each step adds 2, so ten of them take the zoom from 40 to 60 and thin the grid along with
    // it.
    for (int i = 0; i < 10; ++i) view()->toBig();
    parentT->SetLocalEulerAngles(Vector3(30.0f, 0.0f, 0.0f));
    parentT->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    Config::MODULE_PART_ROTATE_VECTOR3 = Vector3(0.0f, 45.0f, 0.0f);
    // Confirms that the grid really became thinner; without that, the width checks after the reset
    // would prove nothing.
    ASSERT_LT(Config::MeshLineWidth64, Config::MaxMeshLineWidth64);

    Click("btnResetRotate");
    EXPECT_FLOAT_EQ(rootT->localScale().x, 40.0f);
    EXPECT_FLOAT_EQ(Config::MODULE_PART_CURRENT_SCALE, 40.0f);
    EXPECT_EQ(parentT->localPosition(), Vector3(0.0f, -0.8f, 10.0f));
    EXPECT_NEAR(parentT->eulerAngles().x, 0.0f, 1e-4f);
    EXPECT_EQ(Config::MODULE_PART_ROTATE_VECTOR3, Vector3(0.0f, 180.0f, 0.0f));
    EXPECT_FLOAT_EQ(Config::MeshLineWidth64, 0.04f);
    EXPECT_FLOAT_EQ(Config::MeshLineWidth128, 0.01f);
    // The width must also reach the material property that the renderer uses, not just the Config
    // value.
    EXPECT_FLOAT_EQ(view()->partRenderer(0)->GetFloat("_Width1"), 0.04f);
}

TEST_F(PartEditorWindowTest, ZoomStepsStayBetweenFortyAndOneHundredTwenty) {
    OpenPartEditor();
    Transform* rootT = model().root->transform();
    const Vector3 position = rootT->position();
    // At the rest zoom of 40 a step down is refused and the scale stays where it is.
    view()->toSmall();
    EXPECT_FLOAT_EQ(rootT->localScale().x, 40.0f) << "the lower limit is tested first";
    int steps = 0;
    // The cap of 100 turns a zoom that never reaches the limit into a failed count instead of an
    // endless loop.
    while (rootT->localScale().x < 120.0f && steps < 100) {
        view()->toBig();
        ++steps;
    }
    // From 40 to 120 in steps of 2 makes (120 - 40) / 2 = 40 steps. One more step stays at 120,
    // and the first step back down gives 118.
    EXPECT_EQ(steps, 40);
    view()->toBig();
    EXPECT_FLOAT_EQ(rootT->localScale().x, 120.0f);
    EXPECT_FLOAT_EQ(Config::MODULE_PART_CURRENT_SCALE, 120.0f);
    EXPECT_EQ(rootT->position(), position) << "a part zoom step does not move the model";
    EXPECT_NEAR(Config::MeshLineWidth64, Config::MinMeshLineWidth64, 1e-6f);
    view()->toSmall();
    EXPECT_FLOAT_EQ(Config::MODULE_PART_CURRENT_SCALE, 118.0f);
}

// --- Ways out ---

TEST_F(PartEditorWindowTest, MarketAndPreviewSaveTheEditingFileWithThePartTexture) {
    Config::CURRENT_SHOW_PLANE_PART = 1;
    OpenPartEditor();
    Tap(FrontOnScreen("Head"));
    const auto changed = ChangedTexels(*skin);
    ASSERT_EQ(changed.size(), 1u);

    for (const char* button : {"btnPreview", "btnSkinMarket"}) {
        // The file is deleted before each click, so its existence afterwards shows that this
        // button wrote it and not the one before.
        std::filesystem::remove(Config::EDIT_SKIN_PATH());
        Click(button);
        ASSERT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH())) << button;
        // The file is read back from disk and compared texel by texel with the painted skin, so an
        // outdated or blank save would fail.
        auto saved = PngCodec::Load(Config::EDIT_SKIN_PATH());
        ASSERT_TRUE(saved.ok()) << button << ": " << saved.error;
        EXPECT_EQ(ChangedTexels(*saved.texture), changed) << button;
        EXPECT_EQ(PlayerPrefs::GetString(Config::IS_STEVE_OR_ALEX), Config::IS_STEVE) << button;
    }
    EXPECT_EQ(Config::CURRENT_3D_PART_SKIN, skin) << "the market takes the part view's texture";
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_MODULE_PART_EDIT);
}

// The menu and market scenes are not in every build; their buttons must then not end the
// application, as the error log handler does for every error.
TEST_F(PartEditorWindowTest, MenuAndMarketAskOnlyForScenesTheBuildHasAndNeverEndTheApp) {
    OpenPartEditor();
    int quits = 0;
    auto* handler = GameObject::Create("ExceptionHandler")->AddComponent<ExceptionHandler>();
    handler->LogPath = root.string();
    // Replaces the real exit with a counter, so a logged error shows up as a number and does not
    // end the test run. The counter is captured by reference and has to outlive the clicks.
    handler->quit = [&quits] { ++quits; };
    const std::pair<const char*, const char*> ways[] = {{"btnMenu", Config::SCENE_SPLASH},
                                                        {"btnSkinMarket", Config::SCENE_SKIN_MARKET}};
    for (const auto& [button, scene] : ways) {
        std::filesystem::remove(Config::EDIT_SKIN_PATH());
        Click(button);
        EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH())) << button << " saves first";
        EXPECT_TRUE(handler->lastLogFile().empty()) << button << ": nothing was logged as an error";
        EXPECT_EQ(quits, 0) << button;
        EXPECT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY) << button << " stays without its scene";
    }
    // Once the build has the scene, the button asks for it (no frame runs, so none is loaded).
    for (const auto& [button, scene] : ways) {
        // An empty loader is enough, as only the request for the scene is checked. The test for an
        // existing entry avoids registering the same scene twice.
        if (!SceneManager::HasScene(scene)) SceneManager::RegisterScene(scene, [] {});
        // These clicks follow each other with no frame in between, so the fast-click memory is
        // cleared by hand; otherwise the guard could swallow the second one.
        CommonUtils::ResetFastClick();
        Button(button)->FireClick();
        EXPECT_EQ(SceneManager::GetPendingScene().name, scene) << button;
    }
    EXPECT_EQ(quits, 0);
}

// The scene preview opens over the part editor, which stays shown: its part model stays drawn and
// no flat layout shows under it.
TEST_F(PartEditorWindowTest, TheScenePreviewKeepsThePartEditorShown) {
    for (bool isSteve : {true, false}) {
        OpenPartEditor(64, isSteve);
        ASSERT_TRUE(model().root->activeSelf()) << isSteve;
        Click("btnSkinScenes");
        // The top window has to remain the part editor, since the part models are shown only while
        // it is on top. The frame that follows gives that rule a chance to hide them.
        ASSERT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY) << isSteve;
        Frame();
        EXPECT_TRUE(model().root->activeSelf()) << isSteve;
        EXPECT_FALSE((isSteve ? pair.alex : pair.steve).root->activeSelf()) << isSteve;
        ASSERT_NE(control->flatScreen, nullptr);
        ASSERT_NE(control->flatScreen->pixelParent(), nullptr);
        EXPECT_FALSE(control->flatScreen->pixelParent()->activeSelf()) << isSteve;
    }
}

TEST_F(PartEditorWindowTest, ThePartButtonOpensTheFlatPartChooserForThisEditor) {
    Config::CURRENT_SHOW_PLANE_PART = 3;
    OpenPartEditor(64, true, true);
    EXPECT_EQ(logic->StevePartModule, pair.steve.root) << "the models come from the controller's host";
    Click("btnSelected");
    ASSERT_EQ(TopName(), Config::MODULE_PARTS_PLANE);
    auto chooser = control->getGComponentByName(Config::MODULE_PARTS_PLANE);
    auto* chooserLogic = chooser->gameObject()->GetComponent<ModulePartsPlaneLogic>();
    ASSERT_NE(chooserLogic, nullptr);
    EXPECT_FALSE(chooserLogic->isDrawingPlane);

    // The chooser's OK reaches the view through the part model object.
    auto* partView = model().root->GetComponent<PlanePartModuleView>();
    ASSERT_NE(partView, nullptr);
    Config::CURRENT_SHOW_PLANE_PART = 2;
    partView->ModulePartDrawShowOrHide();
    const auto meshes = view()->partMeshes();
    for (std::size_t i = 0; i < meshes.size(); ++i) EXPECT_EQ(meshes[i]->activeSelf(), i == 1) << i;
}

// A part chosen in the chooser shows whole at its rest view, whatever turn and zoom the previous
// part was left at; choosing the part shown keeps the view the user made.
TEST_F(PartEditorWindowTest, ANewlyChosenPartShowsWholeAtItsRestView) {
    Config::CURRENT_SHOW_PLANE_PART = 2;
    OpenPartEditor(64, true, true);
    // Within this test the name hides the fixture's own root, which is a path and not a transform.
    Transform* root = model().root->transform();
    Transform* parent = root->parent();
    ASSERT_NE(parent, nullptr);
    const auto turnAndZoom = [&] {
        // A drag across the part turns it; a pinch leaves it zoomed in.
        InputFeed::BeginTouch(0, Vector2(200.0f, 500.0f));
        Frame();
        for (int k = 1; k <= 10; ++k) {
            InputFeed::MoveTouch(0, Vector2(200.0f + 20.0f * k, 500.0f + 12.0f * k));
            Frame();
        }
        InputFeed::EndTouch(0, Vector2(400.0f, 620.0f));
        Frames(30);
        // The zoom is set directly instead of being pinched. TARGET_SCALE is set with it because
        // the next pinch starts from that value.
        root->SetLocalScale(Vector3(90.0f));
        Config::TARGET_SCALE = Vector3(90.0f);
        // DeltaAngle measures around the circle, so -180 and 180 count as the same turn. A fatal
        // assertion in these lambdas leaves only the lambda, and the test body goes on.
        ASSERT_GT(std::abs(Mathf::DeltaAngle(root->localEulerAngles().y, 180.0f)), 5.0f) << "turned";
    };
    const auto choose = [&](const char* part) {
        Click("btnSelected");
        ASSERT_EQ(TopName(), Config::MODULE_PARTS_PLANE);
        UIButton* tile = control->getGComponentByName(Config::MODULE_PARTS_PLANE)->GetButton(part);
        ASSERT_NE(tile, nullptr) << part;
        tile->FireClick();
        // The tile and the OK button are fired without a frame between them, so OK could otherwise
        // be taken for a fast click.
        CommonUtils::ResetFastClick();
        control->getGComponentByName(Config::MODULE_PARTS_PLANE)->GetButton("btnOk")->FireClick();
        Frames(20);
        ASSERT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY);
    };

    turnAndZoom();
    choose("btnHead");
    EXPECT_EQ(Config::CURRENT_SHOW_PLANE_PART, 1);
    EXPECT_FLOAT_EQ(root->localScale().x, static_cast<float>(Config::MIN_PART_SCALE)) << "at its rest zoom";
    EXPECT_NEAR(Mathf::DeltaAngle(root->localEulerAngles().y, 180.0f), 0.0f, 0.01f) << "at its rest turn";
    EXPECT_NEAR(glm::length(parent->eulerAngles() - Vector3(0.0f)), 0.0f, 0.01f);
    EXPECT_EQ(Config::MODULE_PART_ROTATE_VECTOR3, Vector3(0.0f, 180.0f, 0.0f));
    EXPECT_EQ(Config::TARGET_SCALE, Vector3(1.0f)) << "the next pinch starts from the rest zoom";

    // The head is already shown this time, so choosing it again must leave the zoom at 90 instead
    // of returning to the rest view.
    turnAndZoom();
    choose("btnHead");
    EXPECT_FLOAT_EQ(root->localScale().x, 90.0f) << "the same part keeps the user's view";
}

TEST_F(PartEditorWindowTest, ThePreviewAsksForTheWholeSkinOnThePreviewModel) {
    OpenPartEditor(64, true, false);
    Click("btnPreview");
    EXPECT_EQ(TopName(), Config::SHOW_PLANE_MODULE);
    // The flat editor's screen shows the whole skin on its large preview after the delay.
    const PlaneModuleScene& previews = control->flatScreen->planeModules;
    // The texture is handed over at once, but the preview model appears later, so its active state
    // is checked only after forty more frames.
    EXPECT_EQ(previews.showPreviewTexture2D, skin);
    Frames(40);
    ASSERT_NE(previews.PlaneModule, nullptr);
    EXPECT_TRUE(previews.PlaneModule->activeInHierarchy());
}

TEST_F(PartEditorWindowTest, TheSaveButtonHandsTheTextureToTheExport) {
    OpenPartEditor();
    Click("btnSaveSkin");
    // The export receives the same texture object that is being edited, as the comparison is by
    // identity.
    EXPECT_EQ(Config::EXPORT_EDIT_SKIN, skin);
}

}  // namespace
