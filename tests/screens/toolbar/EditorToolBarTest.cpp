/*
 * Runs one set of tool bar cases against three editor screens, with a table row standing for each
 * screen. The rows point at Config variables, so a test body reads and changes the state of its
 * own screen without asking which screen it is. A test first calls Open, which loads the scene on
 * that screen, then presses controls by name and checks the Config values, the bar's controllers
 * and the saved editing file. Config is shared by the whole process, so the fixture puts the layer
 * flags back around each test. Helpers tell the flat screen from the two model screens by its null
 * window.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "../../shell/editor/EditorSceneFixture.h"
#include "flat/PlaneDrawView.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/EditorShortcuts.h"
#include "shell/ExceptionHandler.h"
#include "shell/SwitchEditModeLogic.h"
#include "views3d/PartModuleDrawLogic.h"

// The one tool bar of the three editor screens: each case below runs on the flat, the whole-model
// and the body-part screen, each with its own Config fields.
namespace {

// One parameter row. The pointers aim at the live Config variables, so a test dereferences them
// after a click to see the new value. skin points at the shared pointer itself, which lets a test
// clear the hand-over slot and see what a button puts there.
struct Screen {
    const char* label;
    int mark;            // the scene-switch mark that opens the scene on it
    const char* window;  // null: the flat editor's main panel
    bool *draw, *mosaic, *clear, *fill, *pick;
    int *paintSize, *mosaicSize, *clearSize;
    bool* drawSkin;
    std::shared_ptr<Texture2D>* skin;  // handed to other scenes
    int markBack;                      // brings the scene back to it
    // Slots are numbered from 1 in the button names, so a value of 7 means BtnColor1 to BtnColor7.
    int quickColors;
    int switchFrom;  // how the switch window names it
};

// GoogleTest finds this through the argument's namespace and prints the label in failure messages
// instead of the raw bytes of the row. It has to stay in the same namespace as Screen.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.label;
}

// Rows are filled by position. The five tool flags share one type, and so do the three sizes, so a
// swapped pair would compile and fail only at run time. The flat row is the one whose two marks
// are named differently: it opens on OPEN_SPLASH and is returned to with OPEN_PLANE_EDIT.
const Screen kScreens[] = {
    {"Flat", Config::OPEN_SPLASH, nullptr, &Config::PLANE_DRAW, &Config::PLANE_MOSAIC_DRAW,
     &Config::PLANE_CLEAR_COLOR, &Config::PLANE_FILL_COLOR, &Config::PLANE_GET_COLOR,
     &Config::PLANE_PAINT_SIZE, &Config::PLANE_PAINT_MOSAIC_SIZE, &Config::PLANE_CLEAR_SIZE,
     &Config::IS_DRAW_SKIN_PLANE, &Config::CURRENT_PLANE_SKIN, Config::OPEN_PLANE_EDIT, 7,
     SwitchEditModeLogic::OPEN_FROM_PLANE},
    {"ThreeD", Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY, &Config::MODULE_DRAW,
     &Config::MODULE_MOSAIC_DRAW, &Config::MODULE_CLEAR_COLOR, &Config::MODULE_FILL_COLOR,
     &Config::MODULE_GET_COLOR, &Config::PAINT_SIZE, &Config::PAINT_MOSAIC_SIZE, &Config::CLEAR_SIZE,
     &Config::IS_DRAW_SKIN_3D, &Config::CURRENT_3D_SKIN, Config::OPEN_MODULE_EDIT, 5,
     SwitchEditModeLogic::OPEN_FROM_3D},
    {"BodyPart", Config::OPEN_MODULE_PART_EDIT, Config::THREE_D_PART_ACTIVITY, &Config::MODULE_PART_DRAW,
     &Config::MODULE_PART_MOSAIC_DRAW, &Config::MODULE_PART_CLEAR_COLOR, &Config::MODULE_PART_FILL_COLOR,
     &Config::MODULE_PART_GET_COLOR, &Config::PART_PAINT_SIZE, &Config::PART_PAINT_MOSAIC_SIZE,
     &Config::PART_CLEAR_SIZE, &Config::IS_DRAW_SKIN_3D_PART, &Config::CURRENT_3D_PART_SKIN,
     Config::OPEN_MODULE_PART_EDIT, 5, SwitchEditModeLogic::OPEN_FROM_3D_PART},
};

class EditorToolBarTest : public EditorSceneFixture, public ::testing::WithParamInterface<Screen> {
protected:
    // Sets the layer flags of all three screens, not just the one under test, because Config
    // outlives a test and an earlier case may have stopped while a flag was false.
    void SetUp() override {
        EditorSceneFixture::SetUp();
        for (bool* flag :
             {&Config::IS_DRAW_SKIN_PLANE, &Config::IS_DRAW_SKIN_3D, &Config::IS_DRAW_SKIN_3D_PART})
            *flag = true;
    }
    // Restores the flags so that tests which run later in the same process do not inherit a
    // flipped layer.
    void TearDown() override {
        for (bool* flag :
             {&Config::IS_DRAW_SKIN_PLANE, &Config::IS_DRAW_SKIN_3D, &Config::IS_DRAW_SKIN_3D_PART})
            *flag = true;
        EditorSceneFixture::TearDown();
    }

    // Opens the scene on the screen and checks that it is the one shown.
    void Open() {
        // The mark has to be set before LoadScene, because it decides which screen the scene opens
        // on.
        Config::SCENES_SWITCH_MARK = GetParam().mark;
        LoadScene();
        // The flat editor sits in the main panel and not in a window, so no window name is
        // expected on top there.
        ASSERT_EQ(TopName(), GetParam().window ? GetParam().window : "");
    }
    // Returns a reference into the live screen, so call it after Open and fetch it again after
    // another scene load rather than keeping it.
    static const EditorToolBar& Bar() {
        const Screen& s = GetParam();
        if (!s.window) return flat()->toolBar;
        return Window(s.window)->gameObject()->GetComponent<ModelEditorScreen>()->toolBar;
    }
    // Looks the name up in the screen's window or, for the flat editor, in the main panel. A name
    // the screen lacks gives null, which the quick colour test uses to show that there is no
    // further slot.
    static UIButton* Control(const std::string& name) {
        return GetParam().window ? Button(GetParam().window, name) : PanelButton(name);
    }
    // The skin the screen edits.
    static std::shared_ptr<Texture2D> Edited() {
        // The shared pointer itself is returned, so a test that compares it checks for the very
        // same texture object and not for equal pixels.
        const Screen& s = GetParam();
        if (!s.window) return flat()->getPlaneEditTexture2D();
        return Window(s.window)->gameObject()->GetComponent<ModelEditorScreen>()->get3DEditTexture2D();
    }
    // Calls ResetFastClick before the press because tests press buttons in close succession, and
    // runs frames afterwards so that the checks see the state the click leads to. Tests that must
    // look at the result before a frame has run fire the click themselves.
    void ClickControl(const std::string& name) {
        UIButton* button = Control(name);
        ASSERT_NE(button, nullptr) << name;
        CommonUtils::ResetFastClick();
        button->FireClick();
        Frame(0.35);
    }
};

// --- The tool column ---

struct ToolCase {
    // The flags stand in the order of the pointers in Screen, and a row has one of them true.
    const char* button;
    bool draw, mosaic, clear, fill, pick;
};

// The presses follow one another in a single scene, so a row starts from the tool of the row
// before. btnDraw comes last to make sure it is selected from another tool: a press on a tool that
// is already selected would close its size bar, and drawCol would show 0 instead of 1.
TEST_P(EditorToolBarTest, EachToolButtonLeavesExactlyItsToolWithItsSizeBarAndMask) {
    const Screen& s = GetParam();
    Open();
    const ToolCase cases[] = {{"btnMosaicDraw", false, true, false, false, false},
                              {"btnClearColor", false, false, true, false, false},
                              {"btnFillColor", false, false, false, true, false},
                              {"btnGetColor", false, false, false, false, true},
                              {"btnDraw", true, false, false, false, false}};
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Removing the file in every pass makes the check at the end of the pass prove that this
        // press wrote it, not an earlier one.
        std::filesystem::remove(Config::EDIT_SKIN_PATH());
        ClickControl(c.button);
        EXPECT_EQ(*s.draw, c.draw);
        EXPECT_EQ(*s.mosaic, c.mosaic);
        EXPECT_EQ(*s.clear, c.clear);
        EXPECT_EQ(*s.fill, c.fill);
        EXPECT_EQ(*s.pick, c.pick);
        const EditorToolBar& bar = Bar();
        // Index 1 is an open size bar and 0 a closed one. The fill and the colour picker have
        // neither a bar nor a mask here, so in their rows the three indices are 0 and the three
        // masks are off.
        EXPECT_EQ(bar.drawCol->selectedIndex(), c.draw ? 1 : 0);
        EXPECT_EQ(bar.drawMosaicCol->selectedIndex(), c.mosaic ? 1 : 0);
        EXPECT_EQ(bar.clearCol->selectedIndex(), c.clear ? 1 : 0);
        EXPECT_EQ(control()->MaskDraw->activeSelf(), c.draw);
        EXPECT_EQ(control()->MaskMosaicDraw->activeSelf(), c.mosaic);
        EXPECT_EQ(control()->MaskClear->activeSelf(), c.clear);
        EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH()))
            << "a tool change saves the editing file";
    }
}

TEST_P(EditorToolBarTest, TheSizeButtonsSetTheScreensSizesEveryFrame) {
    const Screen& s = GetParam();
    Open();
    struct SizeCase {
        const char* button;
        int* size;
        int expected;
    };
    const SizeCase cases[] = {
        {"btnPaintSize4", s.paintSize, 4},        {"btnPaintSize9", s.paintSize, 9},
        {"btnPaintSize1", s.paintSize, 1},        {"btnMosaicPaintSize9", s.mosaicSize, 9},
        {"btnMosaicPaintSize4", s.mosaicSize, 4}, {"btnMosaicPaintSize1", s.mosaicSize, 1},
        {"btnClearSize9", s.clearSize, 9},        {"btnClearSize4", s.clearSize, 4},
        {"btnClearSize1", s.clearSize, 1},
    };
    // The size is first set to 0, which no row expects, so a match proves the value was written in
    // this pass. For btnPaintSize9 the field goes from 0 to 9.
    for (const SizeCase& c : cases) {
        *c.size = 0;
        UIButton* button = Control(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        // Only the selection changes and no click is fired, so the size must come from the screen
        // reading its selected button during the frame.
        button->SetSelected(true);
        Frame();
        EXPECT_EQ(*c.size, c.expected) << c.button;
    }
}

// --- Quick colours and the layer switch ---

TEST_P(EditorToolBarTest, EveryQuickColourPaintsWithItsSlotAndLeavesTheEraserForTheBrush) {
    const Screen& s = GetParam();
    Open();
    // Slots count from 1 and the array from 0: with 7 quick colours the last slot is
    // QuickColor[6], and the lookup of BtnColor8 has to give null.
    EXPECT_EQ(Bar().QuickColor[s.quickColors - 1] != nullptr, true) << "the screen's last slot";
    EXPECT_EQ(Control("BtnColor" + std::to_string(s.quickColors + 1)), nullptr) << "and no more";
    for (int slot = 1; slot <= s.quickColors; ++slot) {
        SCOPED_TRACE(slot);
        // The eraser is selected again before every slot. Without it the brush would already be on
        // from the second slot onwards, and the checks below would not show that the colour press
        // switches the tool.
        ClickControl("btnClearColor");
        ClickControl("BtnColor" + std::to_string(slot));
        EXPECT_TRUE(*s.draw);
        EXPECT_FALSE(*s.clear);
        EXPECT_TRUE(Control("btnDraw")->selected());
        // Both sides are turned into Color32, so float differences smaller than one 8-bit step do
        // not fail the test.
        EXPECT_EQ(Bar().ShowColor->color().ToColor32(), CommonUtils::loadQuickColor(slot).ToColor32());
        EXPECT_EQ(Bar().QuickColor[slot - 1]->color().ToColor32(),
                  CommonUtils::loadQuickColor(slot).ToColor32());
    }
    // The fill keeps its selection when a colour is chosen.
    ClickControl("btnFillColor");
    ClickControl("BtnColor2");
    EXPECT_TRUE(*s.fill);
    EXPECT_FALSE(*s.draw);
}

TEST_P(EditorToolBarTest, TheLayerSwitchFlipsTheScreensLayerAndReturnsToTheBrushOnTheFirstPage) {
    const Screen& s = GetParam();
    Open();
    // Starts from the colour picker and, with the next line, from page 1, so that both the brush
    // and page 0 are changes the layer switch itself has to make.
    ClickControl("btnGetColor");
    Bar().ButtonCol->SetSelectedIndex(1);
    ClickControl("btnSkinOrCloth");
    // SetUp left the flag true, so the first press gives false and the second gives true again.
    // The button's selected state is the opposite of the flag.
    EXPECT_FALSE(*s.drawSkin);
    EXPECT_TRUE(Control("btnSkinOrCloth")->selected());
    EXPECT_EQ(Bar().ButtonCol->selectedIndex(), 0);
    EXPECT_TRUE(*s.draw);
    EXPECT_TRUE(Control("btnDraw")->selected());
    ClickControl("btnSkinOrCloth");
    EXPECT_TRUE(*s.drawSkin);
    EXPECT_FALSE(Control("btnSkinOrCloth")->selected());
}

// --- Export, menu and market ---

struct ExportCase {
    // oldFolder and newFolder say which of the two game folders exists in the case, and window is
    // the export window the press has to ask for.
    const char* label;
    bool oldFolder, newFolder;
    int sdk;
    const char* window;
};

// The export that includes the game needs at least one game folder and a system version below 30.
// NewFolderVersion29 meets both and gets EXPORT_CHARACTER, while BothFoldersVersion30 has the
// folders but fails on the version and gets EXPORT_CHARACTER_NO_MC.
TEST_P(EditorToolBarTest, SaveHandsTheSkinToTheExportWithTheGameOnlyBelowVersionThirty) {
    const ExportCase cases[] = {
        {"OldFolderVersion29", true, false, 29, Config::EXPORT_CHARACTER},
        {"NewFolderVersion29", false, true, 29, Config::EXPORT_CHARACTER},
        {"NoFolderVersion29", false, false, 29, Config::EXPORT_CHARACTER_NO_MC},
        {"BothFoldersVersion30", true, true, 30, Config::EXPORT_CHARACTER_NO_MC},
        {"OldFolderVersion33", true, false, 33, Config::EXPORT_CHARACTER_NO_MC},
    };
    // Both folders are made once. A case without a folder points its path at a missing_ name,
    // which this test does not create.
    std::filesystem::create_directories(root / "game_old");
    std::filesystem::create_directories(root / "game_new");
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.label);
        Config::PE_MC_SKIN_DIR = (root / (c.oldFolder ? "game_old" : "missing_old")).string();
        Config::PE_MC_SKIN_NEW_DIR = (root / (c.newFolder ? "game_new" : "missing_new")).string();
        AndroidBridge::SetSdkVersion(c.sdk);
        Open();
        // Cleared after the scene is open, so a skin found there later was put there by this
        // press.
        Config::EXPORT_EDIT_SKIN = nullptr;
        // The export windows come with the library; until then the opener's log names the window
        // it asked for, after that the window is on top.
        std::vector<std::string> asked;
        const int handle = Debug::AddLogCallback([&](const std::string& message, const std::string&,
                                                     LogType) {
            // A message counts when it ends with a window name. The length is tested first because
            // the subtraction is unsigned: for a shorter message it would wrap to a huge position
            // and compare would throw.
            for (const char* name : {Config::EXPORT_CHARACTER, Config::EXPORT_CHARACTER_NO_MC})
                if (message.size() >= std::string(name).size() &&
                    message.compare(message.size() - std::string(name).size(), std::string::npos, name) == 0)
                    asked.push_back(name);
        });
        CommonUtils::ResetFastClick();
        Control("btnSaveSkin")->FireClick();
        // The callback holds a reference to asked, so it has to be removed before that vector goes
        // out of scope at the end of the pass.
        Debug::RemoveLogCallback(handle);
        for (const char* name : {Config::EXPORT_CHARACTER, Config::EXPORT_CHARACTER_NO_MC})
            if (TopName() == name) asked.push_back(name);
        ASSERT_NE(Config::EXPORT_EDIT_SKIN, nullptr);
        EXPECT_EQ(Config::EXPORT_EDIT_SKIN, Edited());
        // Exactly one entry is allowed, so asking for both windows, or for none, fails the case.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], c.window);
    }
}

TEST_P(EditorToolBarTest, TheMenuSavesTheEditingFileAndLeavesForTheMenuScene) {
    // An empty builder is enough: the scene has to be known for the request to be made, and the
    // test looks at the request and not at the scene.
    SceneManager::RegisterScene(Config::SCENE_SPLASH, [] {});
    Open();
    // This pixel is changed in memory and not saved by the test, so finding it in the file proves
    // that the menu button wrote the current state of the skin.
    const Color32 marked{0, 0, 255, 255};
    Edited()->SetPixel32(10, 50, marked);
    Edited()->Apply();
    CommonUtils::ResetFastClick();
    // The click is fired directly and no frame follows, so the scene request is still pending when
    // it is checked.
    Control("btnMenu")->FireClick();
    EXPECT_EQ(SceneManager::GetPendingScene().name, Config::SCENE_SPLASH);
    auto saved = PngCodec::Load(Config::EDIT_SKIN_PATH());
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(saved.texture->GetPixel32(10, 50), marked);
    EXPECT_EQ(PlayerPrefs::GetString(Config::IS_STEVE_OR_ALEX), Config::IS_STEVE);
}

TEST_P(EditorToolBarTest, TheMarketHandsTheSkinOnAndMarksTheReturnToThisScreen) {
    const Screen& s = GetParam();
    SceneManager::RegisterScene(Config::SCENE_SKIN_MARKET, [] {});
    Open();
    *s.skin = nullptr;
    CommonUtils::ResetFastClick();
    Control("btnSkinMarket")->FireClick();
    EXPECT_EQ(SceneManager::GetPendingScene().name, Config::SCENE_SKIN_MARKET);
    ASSERT_NE(*s.skin, nullptr);
    EXPECT_EQ(*s.skin, Edited());
    // On the flat screen the mark must now be OPEN_PLANE_EDIT and no longer the OPEN_SPLASH it was
    // opened with. Otherwise the way back from the market would not lead to the editor.
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, s.markBack);
    EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH()));
}

// Without the menu or the market scene in the build, their buttons save the work and stay on the
// screen instead of asking for the scene: that request is logged as an error, which ends the app.
TEST_P(EditorToolBarTest, MenuAndMarketWithoutTheirScenesSaveAndStayWithoutEndingTheApp) {
    // Other tests here register these two scenes. If a registration carried over, the buttons
    // would take their normal path, so the test stops at once instead of checking the wrong case.
    ASSERT_FALSE(SceneManager::HasScene(Config::SCENE_SPLASH));
    ASSERT_FALSE(SceneManager::HasScene(Config::SCENE_SKIN_MARKET));
    Open();
    int quits = 0;
    auto* handler = GameObject::Create("ExceptionHandler")->AddComponent<ExceptionHandler>();
    handler->LogPath = root.string();
    // quit is replaced by a counter, so an error that would end the app shows up as a failed check
    // and does not end the test process.
    handler->quit = [&quits] { ++quits; };
    const std::string screen = GetParam().window ? GetParam().window : "";
    // Without their scenes both buttons stay on the screen.
    const std::pair<const char*, std::string> ways[] = {{"btnMenu", screen}, {"btnSkinMarket", screen}};
    // Both buttons are pressed in the same scene, so the second pass also relies on the first
    // button having stayed on the screen.
    for (const auto& [button, top] : ways) {
        std::filesystem::remove(Config::EDIT_SKIN_PATH());
        CommonUtils::ResetFastClick();
        Control(button)->FireClick();
        Frame();
        EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH())) << button << " saves first";
        EXPECT_EQ(TopName(), top) << button;
        EXPECT_FALSE(SceneManager::GetPendingScene().IsValid()) << button;
        EXPECT_TRUE(handler->lastLogFile().empty()) << button << ": nothing was logged as an error";
        EXPECT_EQ(quits, 0) << button;
        EXPECT_EQ(Window(Config::MENU), nullptr) << "the menu window belongs to the menu scene";
    }
}

// --- The switch to another screen ---

TEST_P(EditorToolBarTest, TheSwitchButtonSavesAndOpensTheSwitchWindowOnTheSkinFromThisScreen) {
    Open();
    // Removed once the screen is open, so the file found at the end comes from the switch button.
    std::filesystem::remove(Config::EDIT_SKIN_PATH());
    ClickControl("btnSwitchEditModule");
    ASSERT_EQ(TopName(), Config::SWITCH_EDIT_MODE);
    auto* logic = Window(Config::SWITCH_EDIT_MODE)->gameObject()->GetComponent<SwitchEditModeLogic>();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->mTexture2D, Edited());
    EXPECT_EQ(logic->OPEN_FROM_TYPE, GetParam().switchFrom);
    EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH())) << "leaving a screen saves the skin";
}

// --- The size bars stay out of the way ---

// The screen's size bar controller of a drawing tool.
UIController* SizeBar(const char* controller) {
    // This is a free function, so it reaches the parameter through the class. It works only while
    // a parameterised test is running. The flat editor's controllers belong to the content of the
    // main panel layer, and a window that is not open gives null.
    const Screen& s = EditorToolBarTest::GetParam();
    UIComponent* window = s.window ? EditorSceneFixture::Window(s.window).get()
                                   : UIRoot::inst().layerContent(UILayer::MainPanel);
    return window ? window->GetController(controller) : nullptr;
}

// A second press on the selected drawing tool closes its size bar (the tool stays) and a third
// opens it again; Escape closes it as well. The bar never has to stay open over the canvas.
TEST_P(EditorToolBarTest, ASecondPressOnTheSelectedToolOrEscapeClosesItsSizeBar) {
    const Screen& s = GetParam();
    Open();
    struct Tool {
        const char* button;
        const char* bar;
        bool* flag;
    };
    for (const Tool& t : {Tool{"btnDraw", "c5", s.draw}, Tool{"btnMosaicDraw", "c7", s.mosaic},
                          Tool{"btnClearColor", "c6", s.clear}}) {
        SCOPED_TRACE(t.button);
        UIController* bar = SizeBar(t.bar);
        ASSERT_NE(bar, nullptr);
        // A tool may already be selected when the screen opens. Pressing it then would count as
        // the second press and close the bar, so the press is made only if it is still needed.
        if (!Control(t.button)->selected()) ClickControl(t.button);
        ASSERT_EQ(bar->selectedIndex(), 1) << "selecting a drawing tool opens its bar";
        ClickControl(t.button);
        EXPECT_EQ(bar->selectedIndex(), 0) << "the second press closes it";
        EXPECT_TRUE(*t.flag) << "and keeps the tool";
        EXPECT_TRUE(Control(t.button)->selected());
        ClickControl(t.button);
        EXPECT_EQ(bar->selectedIndex(), 1) << "a third press opens it again";
        // The third press has just opened the bar again, which gives Escape something to close.
        KeyEvent escape;
        escape.key = KeyCode::Escape;
        EXPECT_TRUE(EditorShortcuts::HandleKey(escape));
        Frame(0.35);
        EXPECT_EQ(bar->selectedIndex(), 0) << "Escape closes it";
        EXPECT_TRUE(*t.flag);
    }
}

// --- Undo and redo show whether there is a step ---

// One committed step in the screen's history, painted as its views paint.
void PaintOneStep() {
    // Writes one blue pixel straight through the view's own tools, without touch input, and then
    // commits it. The commit is what makes the pixel a step that undo can take back.
    const Screen& s = EditorToolBarTest::GetParam();
    if (!s.window) {
        PlaneDrawView* view = EditorSceneFixture::flat()->planeLayers->paintedView();
        view->setColor(view->pixels(1, 1), Color{0, 0, 1, 1}, false);
        view->saveOperationToStack();
        return;
    }
    auto* screen = EditorSceneFixture::Window(s.window)->gameObject()->GetComponent<ModelEditorScreen>();
    // The cast tells the two model screens apart: the body-part screen has its own current view,
    // and for the whole-model screen it gives null and the fixture's view is used.
    auto* part = dynamic_cast<ThreeDPartsActivityLogic*>(screen);
    // Both branches are cast to the common base because the two views have different types and the
    // conditional needs one.
    EditableModelView* view = part ? static_cast<EditableModelView*>(part->currentView())
                                   : static_cast<EditableModelView*>(EditorSceneFixture::view());
    view->skinTools->SetColor("Head", {10, 50}, Color{0, 0, 1, 1}, false, SkinToolsOptions{});
    view->skinTools->saveOperationToStack();
}

// Undo and redo show enabled (full opacity) exactly while the screen's history has a step that
// way; disabled they ignore the click and the shortcut.
TEST_P(EditorToolBarTest, UndoAndRedoAreEnabledExactlyWhenTheHistoryHasAStep) {
    Open();
    UIButton* undo = Control("btnBack");
    UIButton* redo = Control("btnNext");
    Frame();
    EXPECT_FALSE(undo->enabled()) << "a fresh screen has nothing to undo";
    EXPECT_FALSE(redo->enabled());

    PaintOneStep();
    // PaintOneStep runs no frame, unlike ClickControl, so one is run here before the buttons are
    // read.
    Frame();
    EXPECT_TRUE(undo->enabled());
    EXPECT_FALSE(redo->enabled());

    ClickControl("btnBack");
    EXPECT_FALSE(undo->enabled());
    EXPECT_TRUE(redo->enabled());
    // Taken after the single step was undone. The next press finds the button disabled, so the
    // pixels have to stay exactly like this.
    const auto undone = Edited()->GetPixels32();
    ClickControl("btnBack");
    EXPECT_EQ(Edited()->GetPixels32(), undone) << "a disabled undo does nothing";

    ClickControl("btnNext");
    EXPECT_TRUE(undo->enabled());
    EXPECT_FALSE(redo->enabled());
    // The rest concerns faces and the layer switch of the flat editor, so the two model screens
    // end here.
    if (GetParam().window) return;
    // The flat editor's history lives as long as its face: another face empties it.
    ClickControl("SurfaceBack");
    Frame();
    EXPECT_FALSE(undo->enabled()) << "after a face switch there is nothing to undo";
    EXPECT_FALSE(redo->enabled());
    // The face switch emptied the history, so a new step is needed. Without it the check after the
    // layer switch would pass without showing anything.
    PaintOneStep();
    Frame();
    ClickControl("btnSkinOrCloth");
    Frame();
    EXPECT_FALSE(undo->enabled()) << "after a layer switch there is nothing to undo";
}

// The label becomes the end of the test name, such as /Flat. GoogleTest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, EditorToolBarTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
