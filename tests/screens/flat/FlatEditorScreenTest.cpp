/*
 * Drives the flat editor through the buttons of its main panel and reads back what a click left
 * behind: tool flags and sizes in Config, colour and face in the two paint logics, panels and
 * masks of the tool bar, and the window on top. Tests load the scene before they ask for the
 * screen or its buttons. Config values are global, so the face tests choose the shown part before
 * loading. The later tests follow the skin out of the screen, into other windows and into the
 * saved file.
 */
#include <fstream>

#include "../../shell/editor/EditorSceneFixture.h"
#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneDrawLogic.h"
#include "platform/ui/UIContract.h"
#include "platform/ui/UITransition.h"
#include "shell/ExceptionHandler.h"
#include "shell/SwitchEditModeLogic.h"
#include "shell/TemplateSkinLoader.h"

namespace {

// The flat editor's screen: the scene's main panel over the flat layout.
class FlatScreenTest : public EditorSceneFixture {
protected:
    static UIButton* Panel(const std::string& name) { return PanelButton(name); }
    // Reads the face from the base layer's paint logic; the overlay's logic has its own value,
    // which the face tests compare separately.
    SkinParts ShownFace() { return flat()->planeLayers->objects().planeDrawLogic->SkinPartsChoose; }
};

TEST_F(FlatScreenTest, TheMainPanelIsTheSceneMainLayerNamedAfterTheController) {
    MainControlLogic* c = LoadScene();
    FlatEditorScreen* f = flat();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(c->flatScreen, f);
    EXPECT_EQ(f->gameObject(), c->gameObject()) << "the screen sits beside the controller";
    ASSERT_NE(f->mainActivity, nullptr);
    // Compares pointers: the panel the screen holds must be the very object placed in the
    // MainPanel layer.
    EXPECT_EQ(UIRoot::inst().layerContent(UILayer::MainPanel), f->mainActivity.get());
    EXPECT_EQ(f->mainActivity->name(), Config::MAIN_ACTIVITY);
    // CheckContract returns the problems it found, so an empty result means the panel meets the
    // screen's contract.
    EXPECT_TRUE(CheckContract(FlatEditorScreen::Contract()).empty());
}

// --- Tools ---

struct ToolCase {
    // Becomes the suffix of the test name, so it has to be unique in the suite and keep to
    // characters gtest accepts there.
    const char* label;
    const char* button;
    // Config flags expected after the click. Fill and picker have none among these three; their
    // own flags are checked in a separate test.
    bool draw, mosaic, clear;
    // Which size panel is open afterwards (c5 brush, c7 mosaic, c6 eraser).
    int c5, c7, c6;
};

class ToolSelectionTest : public FlatScreenTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolSelectionTest, LeavesExactlyTheToolsOfTheButtonWithTheirPanelsAndMasks) {
    const ToolCase& p = GetParam();
    LoadScene();
    FlatEditorScreen* f = flat();
    Click(Panel("btnClearColor"));  // start from another tool than the brush
    // In the Eraser case this is the second click in a row on the same button, which shows that
    // clicking a selected tool again does not switch it off.
    Click(Panel(p.button));
    EXPECT_EQ(Config::PLANE_DRAW, p.draw);
    EXPECT_EQ(Config::PLANE_MOSAIC_DRAW, p.mosaic);
    EXPECT_EQ(Config::PLANE_CLEAR_COLOR, p.clear);
    // Index 1 is the open size panel and 0 the closed one. After Mosaic the three read 0, 1, 0, so
    // opening its panel must also have closed the eraser's.
    EXPECT_EQ(f->toolBar.drawCol->selectedIndex(), p.c5);
    EXPECT_EQ(f->toolBar.drawMosaicCol->selectedIndex(), p.c7);
    EXPECT_EQ(f->toolBar.clearCol->selectedIndex(), p.c6);
    // A mask is active exactly when its tool's flag is set, so the same expected values serve for
    // both.
    EXPECT_EQ(f->toolBar.MaskDraw->activeSelf(), p.draw);
    EXPECT_EQ(f->toolBar.MaskMosaicDraw->activeSelf(), p.mosaic);
    EXPECT_EQ(f->toolBar.MaskClear->activeSelf(), p.clear);
    EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH())) << "every tool button saves";
}

// The Fill and Picker rows are all false and 0: they check that the eraser chosen first is fully
// put away, with its flag, panel and mask.
INSTANTIATE_TEST_SUITE_P(Tools, ToolSelectionTest,
                         ::testing::Values(ToolCase{"Brush", "btnDraw", true, false, false, 1, 0, 0},
                                           ToolCase{"Mosaic", "btnMosaicDraw", false, true, false, 0, 1, 0},
                                           ToolCase{"Eraser", "btnClearColor", false, false, true, 0, 0, 1},
                                           ToolCase{"Fill", "btnFillColor", false, false, false, 0, 0, 0},
                                           ToolCase{"Picker", "btnGetColor", false, false, false, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FlatScreenTest, FillAndPickerAreTheButtonsOwnSelectionReadEachFrame) {
    LoadScene();
    Click(Panel("btnFillColor"));
    EXPECT_TRUE(Config::PLANE_FILL_COLOR);
    EXPECT_FALSE(Config::PLANE_GET_COLOR);
    Click(Panel("btnGetColor"));
    EXPECT_FALSE(Config::PLANE_FILL_COLOR);
    EXPECT_TRUE(Config::PLANE_GET_COLOR);
    // Selecting a third tool has to end the picker too, so both flags are false afterwards.
    Click(Panel("btnDraw"));
    EXPECT_FALSE(Config::PLANE_FILL_COLOR);
    EXPECT_FALSE(Config::PLANE_GET_COLOR);
}

struct SizeCase {
    const char* button;
    // Points at the live Config value, so the check reads it after the frame and not when the
    // table is built.
    int* size;
    int expected;
};

TEST_F(FlatScreenTest, TheSizeButtonsSetTheFlatSizesEveryFrame) {
    LoadScene();
    // The brush sizes run 4, 9, 1, so neither of the later two expects the value left by the row
    // before it; a button without effect would be noticed.
    const SizeCase cases[] = {
        {"btnPaintSize4", &Config::PLANE_PAINT_SIZE, 4},
        {"btnPaintSize9", &Config::PLANE_PAINT_SIZE, 9},
        {"btnPaintSize1", &Config::PLANE_PAINT_SIZE, 1},
        {"btnMosaicPaintSize9", &Config::PLANE_PAINT_MOSAIC_SIZE, 9},
        {"btnClearSize4", &Config::PLANE_CLEAR_SIZE, 4},
    };
    for (const auto& k : cases) {
        UIButton* b = Panel(k.button);
        ASSERT_NE(b, nullptr) << k.button;
        // Selects the button without a click: the size follows from the selected state during the
        // next frame, so it can be checked only after Frame().
        b->SetSelected(true);
        Frame();
        EXPECT_EQ(*k.size, k.expected) << k.button;
    }
}

// --- Face buttons ---

struct FaceCase {
    // The shown part that the face is looked up for. The rows below use 1 for the head, 2 for the
    // body, 3 for the left arm, 5 for the left leg and 6 for the right leg.
    int part;
    const char* button;
    SkinParts face;
};

class FaceButtonTest : public FlatScreenTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceButtonTest, ShowsTheFaceOfTheShownPartOnBothLayers) {
    const FaceCase& p = GetParam();
    // Set before LoadScene, so that the part is already chosen when the scene comes up.
    Config::CURRENT_SHOW_PLANE_PART = p.part;
    LoadScene();
    FlatEditorScreen* f = flat();
    Click(Panel(p.button));
    EXPECT_EQ(f->CurrentSelectSkinPart, p.face);
    EXPECT_EQ(ShownFace(), p.face);
    // The overlay's logic has to move along, or the two layers would show different faces.
    EXPECT_EQ(f->planeLayers->objects().planeDrawClothLogic->SkinPartsChoose, p.face);
}

// The button gives the side and the part number gives the limb: SurfaceTop with part 1 is
// HEAD_TOP, SurfaceBack with part 3 is LEFT_ARM_REAR.
INSTANTIATE_TEST_SUITE_P(Faces, FaceButtonTest,
                         ::testing::Values(FaceCase{1, "SurfaceFront", SkinParts::FACE},
                                           FaceCase{1, "SurfaceTop", SkinParts::HEAD_TOP},
                                           FaceCase{3, "SurfaceBack", SkinParts::LEFT_ARM_REAR},
                                           FaceCase{2, "SurfaceBottom", SkinParts::BODY_BOTTOM},
                                           FaceCase{6, "SurfaceRight", SkinParts::RIGHT_LEG_RIGHT},
                                           FaceCase{5, "SurfaceLeft", SkinParts::LEFT_LEG_LEFT}));

TEST_F(FlatScreenTest, LoadingASkinShowsTheFrontAgainAndSelectsTheBrushAndTheFirstColour) {
    LoadScene();
    FlatEditorScreen* f = flat();
    // These clicks move face, tool and colour slot off the values expected below, so that loading
    // the skin has to bring them back.
    Click(Panel("SurfaceBack"));
    Click(Panel("btnClearColor"));
    Click(Panel("BtnColor3"));
    f->setPlaneTexture2D(SolidSkin(128, {1, 2, 3, 255}));
    EXPECT_TRUE(Panel("SurfaceFront")->selected());
    EXPECT_EQ(ShownFace(), SkinParts::FACE);
    EXPECT_TRUE(Config::PLANE_DRAW);
    EXPECT_FALSE(Config::PLANE_CLEAR_COLOR);
    EXPECT_TRUE(Panel("BtnColor1")->selected());
    // The width shows that the screen now edits the loaded skin and kept its size of 128.
    EXPECT_EQ(f->getPlaneEditTexture2D()->width(), 128);
}

// --- Colours ---

TEST_F(FlatScreenTest, AQuickColourPaintsWithItsColourAndTurnsTheEraserIntoTheBrush) {
    LoadScene();
    FlatEditorScreen* f = flat();
    Click(Panel("btnClearColor"));
    Click(Panel("BtnColor4"));
    EXPECT_TRUE(Config::PLANE_DRAW);
    EXPECT_FALSE(Config::PLANE_CLEAR_COLOR);
    EXPECT_TRUE(Panel("btnDraw")->selected());
    // Quick colours count from 1 here, in step with the button names: BtnColor4 goes with
    // loadQuickColor(4).
    const Color green = CommonUtils::loadQuickColor(4);
    EXPECT_EQ(f->planeLayers->objects().planeDrawLogic->paintColor, green);
    EXPECT_EQ(f->planeLayers->objects().planeDrawClothLogic->paintColor, green);
    // The swatch is compared in 8 bit channels, so tiny differences between the float colours do
    // not count.
    EXPECT_EQ(f->toolBar.ShowColor->color().ToColor32(), green.ToColor32());
}

TEST_F(FlatScreenTest, ThePickedColourGoesIntoTheSelectedSlot) {
    LoadScene();
    FlatEditorScreen* f = flat();
    Click(Panel("BtnColor2"));
    const Color picked{0.2f, 0.4f, 0.6f, 1.0f};
    f->setQuickColor(picked);
    // The key list and the swatches count from 0, so BtnColor2 is index 1. The picked colour must
    // reach the stored preference, the swatch and the brush.
    EXPECT_EQ(PlayerPrefs::GetString(Config::QUICK_COLOR_KEYS()[1]), CommonUtils::ColorToText(picked));
    EXPECT_EQ(f->toolBar.QuickColor[1]->color().ToColor32(), picked.ToColor32());
    EXPECT_EQ(f->planeLayers->objects().planeDrawLogic->paintColor, picked);
}

// --- Layer switch and guards ---

TEST_F(FlatScreenTest, TheLayerSwitchPaintsTheOverlayAndBackWithTheSameSkin) {
    LoadScene();
    FlatEditorScreen* f = flat();
    // Held from before the switch, to compare its pixels with what the screen edits once the
    // overlay is on.
    auto skin = f->getPlaneEditTexture2D();
    Click(Panel("btnSkinOrCloth"));
    // The flag is true for the base skin and false for the overlay, the reverse of the button's
    // selected state.
    EXPECT_FALSE(Config::IS_DRAW_SKIN_PLANE);
    EXPECT_TRUE(Panel("btnSkinOrCloth")->selected());
    EXPECT_TRUE(f->pixelClothParent()->activeSelf());
    EXPECT_EQ(f->toolBar.ButtonCol->selectedIndex(), 0);
    EXPECT_EQ(f->getPlaneEditTexture2D()->GetPixels32(), skin->GetPixels32());
    Click(Panel("btnSkinOrCloth"));
    EXPECT_TRUE(Config::IS_DRAW_SKIN_PLANE);
    EXPECT_FALSE(f->pixelClothParent()->activeSelf());
}

TEST_F(FlatScreenTest, WhileTheColourPanelIsOpenTheLayerSwitchUndoAndGuardedButtonsDoNothing) {
    LoadScene();
    FlatEditorScreen* f = flat();
    Click(Panel("colorDisk"));
    // Fatal, because with the panel closed the clicks below would be free to act and the checks
    // would say nothing about the guard.
    ASSERT_TRUE(Config::COLOR_PANEL_IS_SHOW);
    EXPECT_TRUE(f->toolBar.colorPanel->activeSelf());
    Click(Panel("btnSkinOrCloth"));
    EXPECT_TRUE(Config::IS_DRAW_SKIN_PLANE);
    Click(Panel("btnSetting"));
    EXPECT_EQ(TopName(), "");
}

TEST_F(FlatScreenTest, ASecondGuardedClickWithinTheFastClickTimeIsIgnored) {
    MainControlLogic* c = LoadScene();
    // Shows first that the settings button works by itself, so that its lack of effect below is
    // down to the click before it.
    Click(Panel("btnSetting"));
    ASSERT_EQ(TopName(), Config::SETTING);
    c->HideAll();
    // Two FireClick calls with no Frame between them keep both clicks inside the time limit. The
    // window on top tells which one counted.
    Panel("btnSwitchEditModule")->FireClick();
    Panel("btnSetting")->FireClick();
    Frame();
    EXPECT_EQ(TopName(), Config::SWITCH_EDIT_MODE) << "the second click came within 300 ms";
}

// --- Exits ---

TEST_F(FlatScreenTest, TheSwitchButtonHandsThePaintedSkinToTheSwitchWindowFromTheFlatEditor) {
    LoadScene();
    FlatEditorScreen* f = flat();
    Click(Panel("btnSwitchEditModule"));
    ASSERT_EQ(TopName(), Config::SWITCH_EDIT_MODE);
    auto* logic = Window(Config::SWITCH_EDIT_MODE)->gameObject()->GetComponent<SwitchEditModeLogic>();
    ASSERT_NE(logic, nullptr);
    // The switch window must hold the very texture being edited, so later strokes and the window
    // cannot drift apart.
    EXPECT_EQ(logic->mTexture2D, f->getPlaneEditTexture2D());
    EXPECT_EQ(logic->OPEN_FROM_TYPE, SwitchEditModeLogic::OPEN_FROM_PLANE);
    // Opened from the flat editor, the window has to offer both 3D choices.
    EXPECT_TRUE(logic->offers(SwitchEditModeLogic::OPEN_FROM_3D));
    EXPECT_TRUE(logic->offers(SwitchEditModeLogic::OPEN_FROM_3D_PART));
    EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH())) << "leaving a screen saves the skin";
}

TEST_F(FlatScreenTest, ThePreviewButtonShowsThePaintedSkinOnTheLargePreview) {
    LoadScene();
    FlatEditorScreen* f = flat();
    Click(Panel("btnShowModule"));
    EXPECT_EQ(TopName(), Config::SHOW_PLANE_MODULE);
    // The preview is checked 0.7 s after the click, when the model has to be active and its
    // texture set.
    Frame(0.7);
    EXPECT_TRUE(f->planeModules.PlaneModule->activeSelf());
    EXPECT_FALSE(f->planeModules.PlaneAlexModule->activeSelf());
    EXPECT_EQ(f->planeModules.showPreviewTexture2D, f->getPlaneEditTexture2D());
}

TEST_F(FlatScreenTest, ThePartButtonOpensTheChooserForTheFlatEditor) {
    LoadScene();
    Click(Panel("btnSelected"));
    EXPECT_EQ(TopName(), Config::MODULE_PARTS_PLANE);
}

// --- Saving the work ---

TEST_F(FlatScreenTest, TheCurrentWorkIsTheSkinOfTheScreenOnTop) {
    MainControlLogic* c = LoadScene();
    FlatEditorScreen* f = flat();
    auto* saver = c->gameObject()->GetComponent<CurrentWorkSaver>();
    // The controller is itself the saver: looking the component up by the CurrentWorkSaver type
    // finds the same object.
    ASSERT_EQ(saver, c);
    ASSERT_TRUE(saver->saveCurrentWork());
    EXPECT_EQ(TemplateSkinLoader::LoadSkinFile(Config::EDIT_SKIN_PATH())->GetPixels32(),
              f->getPlaneEditTexture2D()->GetPixels32())
        << "the flat editor's skin";

    // A colour the file can be recognised by, set before the 3D editor opens. The skin is solid,
    // so pixel (0, 0) is enough to tell whose skin was saved.
    Config::CURRENT_3D_SKIN = SolidSkin(64, {5, 6, 7, 255});
    c->openThreeDEditor();
    // Puts a window over the editor, so the second save has to reach past the topmost window to
    // the screen beneath.
    c->openWindowByName(Config::SETTING);
    Frame(0.3);
    ASSERT_TRUE(saver->saveCurrentWork());
    EXPECT_EQ(TemplateSkinLoader::LoadSkinFile(Config::EDIT_SKIN_PATH())->GetPixel32(0, 0),
              (Color32{5, 6, 7, 255}))
        << "the 3D editor's skin, under the settings window";
}

}  // namespace
