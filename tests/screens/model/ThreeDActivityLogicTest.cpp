/*
 * Checks the 3D editor window's behaviour: the state it opens in, its tools and size bars, the
 * layer switch, undo and redo, the guarded buttons, and the trip to the scene preview and back.
 * The tests click real buttons in a loaded scene and then compare three places that must agree:
 * the static Config flags, the window's controller pages and the model's objects. Config outlives
 * a scene, so what a test sets before LoadEditor stands for state left from an earlier visit.
 * Parameterised suites run the same steps over the tools, the sizes and the guarded buttons.
 */
#include <filesystem>

#include "../../shell/editor/EditorSceneFixture.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"
#include "screens/ModulePartsLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"

namespace {
class ThreeDActivityLogicTest : public EditorSceneFixture {
protected:
    // The window is used without a check, so the editor must be open before this is called.
    static int Page(const char* controller) {
        return Window(Config::THREE_D_ACTIVITY)->GetController(controller)->selectedIndex();
    }
    static Transform* ModelRoot() { return control()->MainModule->transform(); }
    static GameObject* Child(const char* name) {
        // Looks under the classic model only; a name that isn't found gives null, which the
        // callers either assert on or take as a broken model.
        Transform* t = ModelRoot()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    // One undo step on the head's front.
    static void PaintOnePixel(const Color& color) {
        // Texel (10, 50) lies in the head's front, x 8..15 and rows 48..55. SetColor alone leaves
        // the change in an open step; saveOperationToStack closes it, and without that call the
        // back button would have no step to undo.
        view()->skinTools->SetColor("Head", {10, 50}, color, false, SkinToolsOptions{});
        view()->skinTools->saveOperationToStack();
    }
};

TEST_F(ThreeDActivityLogicTest, OpeningStartsWithTheBrushAResetViewAndAnEmptyHistory) {
    // Left-over state that differs from what opening should give. The eraser flag and the rotation
    // must be overwritten, while the overlay flag must survive, as the last check shows.
    Config::IS_DRAW_SKIN_3D = false;
    Config::MODULE_CLEAR_COLOR = true;
    Config::MODULE_ROTATE_VECTOR3 = {10, 20, 0};
    LoadEditor();
    EXPECT_TRUE(Button3D("btnDraw")->selected());
    EXPECT_TRUE(Config::MODULE_DRAW);
    EXPECT_FALSE(Config::MODULE_MOSAIC_DRAW);
    EXPECT_FALSE(Config::MODULE_CLEAR_COLOR);
    // Page 1 of a bar's controller means open: c5 belongs to the brush, c6 to the eraser and c7 to
    // the mosaic, so just the brush bar is open here.
    EXPECT_EQ(Page("c5"), 1);
    EXPECT_EQ(Page("c6"), 0);
    EXPECT_EQ(Page("c7"), 0);
    EXPECT_TRUE(control()->MaskDraw->activeSelf());
    EXPECT_FALSE(control()->MaskClear->activeSelf());
    EXPECT_FLOAT_EQ(ModelRoot()->localScale().x, 21.0f);
    EXPECT_NEAR(ModelRoot()->localEulerAngles().y, 180.0f, 1e-3);
    // The stored rotation has to match the model's own 180 degree turn.
    EXPECT_EQ(Config::MODULE_ROTATE_VECTOR3, glm::vec3(0, 180, 0));
    EXPECT_FLOAT_EQ(Config::MeshLineWidth64, Config::MaxMeshLineWidth64);
    EXPECT_EQ(view()->skinTools->history().undoCount(), 0u);
    EXPECT_TRUE(Button3D("btnSkinOrCloth")->selected())
        << "the switch shows the overlay layer kept from before";
}

// The part flags outlive the scene, while its models are made anew with every part shown: opening
// the editor applies the whole visibility, base meshes included, not only the overlay mode.
TEST_F(ThreeDActivityLogicTest, OpeningHidesThePartsHiddenBeforeTheSceneWasLoaded) {
    // Despite the name, false hides a part and true shows it.
    Config::HIDE_STEVE_BODY = false;
    Config::HIDE_STEVE_LEFT_LEG = false;
    // False turns the overlay layer on. Without this the overlay objects would be off anyway and
    // would prove nothing about the part flags.
    Config::IS_DRAW_SKIN_3D = false;
    LoadEditor();
    // Two hidden parts turn off three objects each: Renderer09, Renderer15 and BoxBody for the
    // body, Renderer12, Renderer18 and BoxLeftLeg for the left leg. The other four rows guard
    // against hiding too much.
    const std::pair<const char*, bool> objects[] = {
        {"Renderer08", true}, {"Renderer09", false}, {"Renderer12", false}, {"Renderer13", true},
        {"Renderer14", true}, {"Renderer15", false}, {"Renderer18", false}, {"BoxHead", true},
        {"BoxBody", false},   {"BoxLeftLeg", false},
    };
    for (const auto& [name, shown] : objects) {
        GameObject* go = Child(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->activeSelf(), shown) << name;
    }
}

struct ToolCase {
    const char* button;
    // The flags expected after the click; one of them is true in each case below.
    bool draw, mosaic, clear, fill, pick;
};

class ToolSelectionTest : public ThreeDActivityLogicTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolSelectionTest, ExactlyTheClickedToolIsSelected) {
    const ToolCase& p = GetParam();
    LoadEditor();
    // Start from another tool so every flag has to move.
    Click(Button3D(std::string(p.button) == "btnClearColor" ? "btnMosaicDraw" : "btnClearColor"));
    // The click before this one picked the eraser, or the mosaic when the eraser itself is under
    // test, so the wanted tool is never already active.
    Click(Button3D(p.button));

    EXPECT_EQ(Config::MODULE_DRAW, p.draw);
    EXPECT_EQ(Config::MODULE_MOSAIC_DRAW, p.mosaic);
    EXPECT_EQ(Config::MODULE_CLEAR_COLOR, p.clear);
    EXPECT_EQ(Config::MODULE_FILL_COLOR, p.fill);
    EXPECT_EQ(Config::MODULE_GET_COLOR, p.pick);
    // Fill and picker have no size bar and no mask, so for those two cases the three pages are 0
    // and the three masks are off.
    EXPECT_EQ(Page("c5"), p.draw ? 1 : 0);
    EXPECT_EQ(Page("c7"), p.mosaic ? 1 : 0);
    EXPECT_EQ(Page("c6"), p.clear ? 1 : 0);
    EXPECT_EQ(control()->MaskDraw->activeSelf(), p.draw);
    EXPECT_EQ(control()->MaskMosaicDraw->activeSelf(), p.mosaic);
    EXPECT_EQ(control()->MaskClear->activeSelf(), p.clear);
    for (const char* other : {"btnDraw", "btnMosaicDraw", "btnClearColor", "btnFillColor", "btnGetColor"})
        EXPECT_EQ(Button3D(other)->selected(), std::string(other) == p.button) << other;
    EXPECT_TRUE(std::filesystem::exists(Config::EDIT_SKIN_PATH())) << "a tool change saves the editing file";
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolSelectionTest,
                         ::testing::Values(ToolCase{"btnDraw", true, false, false, false, false},
                                           ToolCase{"btnMosaicDraw", false, true, false, false, false},
                                           ToolCase{"btnClearColor", false, false, true, false, false},
                                           ToolCase{"btnFillColor", false, false, false, true, false},
                                           ToolCase{"btnGetColor", false, false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(ThreeDActivityLogicTest, AnOpenSizeBarDoesNotReplayItsTransition) {
    LoadEditor();
    UITransition* in = Window(Config::THREE_D_ACTIVITY)->GetTransition("brush_display");
    ASSERT_NE(in, nullptr);
    // FireClick runs no frame, so playing() is read straight after the click and a transition
    // can't have ended unseen.
    Button3D("btnDraw")->FireClick();
    EXPECT_FALSE(in->playing()) << "the brush bar was open already";
    Frame(0.35);
    // Choosing the fill closes the brush bar, so the next click on the brush really opens it and
    // must play the transition.
    Click(Button3D("btnFillColor"));
    Button3D("btnDraw")->FireClick();
    EXPECT_TRUE(in->playing());
}

struct SizeCase {
    const char* button;
    // Points at the Config value the button's bar writes to, so one test body serves the brush,
    // the mosaic and the eraser.
    int* size;
    int expected;
};

class SizeButtonTest : public ThreeDActivityLogicTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeButtonTest, TheSelectedSizeIsReadEveryFrame) {
    LoadEditor();
    *GetParam().size = 0;
    // The value was just set to 0, which no case expects. Selecting the button without a click
    // runs no click handler, so the right size can only come from the frame that follows.
    Button3D(GetParam().button)->SetSelected(true);
    Frame();
    EXPECT_EQ(*GetParam().size, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeButtonTest,
                         ::testing::Values(SizeCase{"btnPaintSize1", &Config::PAINT_SIZE, 1},
                                           SizeCase{"btnPaintSize4", &Config::PAINT_SIZE, 4},
                                           SizeCase{"btnPaintSize9", &Config::PAINT_SIZE, 9},
                                           SizeCase{"btnMosaicPaintSize1", &Config::PAINT_MOSAIC_SIZE, 1},
                                           SizeCase{"btnMosaicPaintSize4", &Config::PAINT_MOSAIC_SIZE, 4},
                                           SizeCase{"btnMosaicPaintSize9", &Config::PAINT_MOSAIC_SIZE, 9},
                                           SizeCase{"btnClearSize1", &Config::CLEAR_SIZE, 1},
                                           SizeCase{"btnClearSize4", &Config::CLEAR_SIZE, 4},
                                           SizeCase{"btnClearSize9", &Config::CLEAR_SIZE, 9}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(ThreeDActivityLogicTest, TheSizeButtonsOfABarAreOneChoice) {
    LoadEditor();
    // Size 1 must lose its selection in the brush bar, while the mosaic bar, a separate group,
    // keeps its own.
    Click(Button3D("btnPaintSize9"));
    EXPECT_FALSE(Button3D("btnPaintSize1")->selected());
    EXPECT_TRUE(Button3D("btnMosaicPaintSize1")->selected()) << "another bar keeps its size";
}

TEST_F(ThreeDActivityLogicTest, AQuickColourLeavesTheEraserForTheBrushButKeepsTheFill) {
    LoadEditor();
    // The eraser is left for the brush when a colour is chosen; the fill, tried next, uses the
    // colour itself and so stays the tool.
    Click(Button3D("btnClearColor"));
    Click(Button3D("BtnColor2"));
    EXPECT_TRUE(Config::MODULE_DRAW);
    EXPECT_FALSE(Config::MODULE_CLEAR_COLOR);
    EXPECT_TRUE(Button3D("btnDraw")->selected());

    Click(Button3D("btnFillColor"));
    Click(Button3D("BtnColor3"));
    EXPECT_TRUE(Button3D("btnFillColor")->selected());
    EXPECT_TRUE(Config::MODULE_FILL_COLOR);
    EXPECT_FALSE(Config::MODULE_DRAW);
    // The test saves no colour of its own, so this is what slot 3 holds by default. It also shows
    // that the click changed the paint colour although the tool stayed the same.
    EXPECT_EQ(view()->paintColor.ToColor32(), (Color32{255, 235, 4, 255}));
}

TEST_F(ThreeDActivityLogicTest, TheLayerSwitchShowsAndHidesTheOverlayAndReturnsToTheBrush) {
    LoadEditor();
    // Both kinds of overlay object for the six parts: six renderers and six boxes. They have to
    // switch together.
    const char* overlay[] = {"Renderer14",  "Renderer15", "Renderer16", "Renderer17",
                             "Renderer18",  "Renderer19", "BoxHead",    "BoxBody",
                             "BoxRightArm", "BoxLeftArm", "BoxLeftLeg", "BoxRightLeg"};
    for (const char* name : overlay) EXPECT_FALSE(Child(name)->activeSelf()) << name;
    // Picker and page 1 of c1 are set up so that the switch has something to reset; from the brush
    // and page 0 the checks below would pass by themselves.
    Click(Button3D("btnGetColor"));
    Window(Config::THREE_D_ACTIVITY)->GetController("c1")->SetSelectedIndex(1);

    Click(Button3D("btnSkinOrCloth"));
    EXPECT_FALSE(Config::IS_DRAW_SKIN_3D);
    // The button's state is the reverse of the flag: selected while IS_DRAW_SKIN_3D is false and
    // the overlay shows.
    EXPECT_TRUE(Button3D("btnSkinOrCloth")->selected());
    for (const char* name : overlay) EXPECT_TRUE(Child(name)->activeSelf()) << name;
    EXPECT_EQ(Page("c1"), 0);
    EXPECT_TRUE(Config::MODULE_DRAW);
    EXPECT_TRUE(Button3D("btnDraw")->selected());

    Click(Button3D("btnSkinOrCloth"));
    EXPECT_TRUE(Config::IS_DRAW_SKIN_3D);
    EXPECT_FALSE(Button3D("btnSkinOrCloth")->selected());
    for (const char* name : overlay) EXPECT_FALSE(Child(name)->activeSelf()) << name;
}

TEST_F(ThreeDActivityLogicTest, UndoAndRedoReachTheModelsEngineUnlessTheColourPanelIsOpen) {
    LoadEditor();
    const Color32 before = view()->GetTexture2D()->GetPixel32(10, 50);
    PaintOnePixel(Color{0, 0, 1, 1});
    const Color32 painted = view()->GetTexture2D()->GetPixel32(10, 50);
    // If painting changed nothing, the comparisons after undo and redo would hold whatever the
    // buttons did.
    ASSERT_NE(painted, before);

    Config::COLOR_PANEL_IS_SHOW = true;
    Click(Button3D("btnBack"));
    EXPECT_EQ(view()->GetTexture2D()->GetPixel32(10, 50), painted) << "ignored while the panel is open";
    Config::COLOR_PANEL_IS_SHOW = false;

    // Undo and redo are fired with no frame between them. A fast-click guard on redo would swallow
    // the second click and leave the old colour.
    Button3D("btnBack")->FireClick();
    EXPECT_EQ(view()->GetTexture2D()->GetPixel32(10, 50), before);
    Button3D("btnNext")->FireClick();
    EXPECT_EQ(view()->GetTexture2D()->GetPixel32(10, 50), painted) << "no fast-click guard on redo";
}

// A guarded button: ignored while the colour panel is open and within 300 ms of the last guarded click.
struct GuardCase {
    const char* button;
    // Puts the screen into a state the button's action visibly undoes.
    void (*disturb)();
    bool (*acted)();
};

class GuardedClickTest : public ThreeDActivityLogicTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardedClickTest, IsIgnoredWhileThePanelIsOpenAndWhenTooFast) {
    const GuardCase& p = GetParam();
    LoadEditor();
    UIButton* button = Button3D(p.button);

    p.disturb();
    Config::COLOR_PANEL_IS_SHOW = true;
    button->FireClick();
    EXPECT_FALSE(p.acted()) << "panel open";
    Config::COLOR_PANEL_IS_SHOW = false;

    // Fired at the same clock time as the click refused for the open panel. It must act, so a
    // click refused for that reason may not start the 300 ms wait.
    button->FireClick();
    EXPECT_TRUE(p.acted());

    // Undoes the accepted click, so that acted() can tell whether the next one did anything.
    p.disturb();
    Frame(0.2);
    button->FireClick();
    EXPECT_FALSE(p.acted()) << "200 ms after the previous click";

    // By now 510 ms have passed since the accepted click and 310 ms since the ignored one, so the
    // click is due whichever of the two the wait is counted from.
    Frame(0.31);
    button->FireClick();
    EXPECT_TRUE(p.acted()) << "310 ms after the ignored one";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, GuardedClickTest,
    ::testing::Values(
        GuardCase{
            "btnResetRotate",
            [] { EditorSceneFixture::control()->MainModule->transform()->SetLocalScale(Vector3(50.0f)); },
            [] { return EditorSceneFixture::control()->MainModule->transform()->localScale().x == 21.0f; }},
        GuardCase{"btnSelected",
                  [] {
                      // On the first call the window hasn't been opened yet and there is nothing
                      // to hide; on the second it is on top from the accepted click.
                      if (auto w = EditorSceneFixture::Window(Config::MODULE_PARTS))
                          EditorSceneFixture::control()->HideGComponent(w.get());
                  },
                  [] { return EditorSceneFixture::TopName() == Config::MODULE_PARTS; }},
        GuardCase{"btnSetting",
                  [] {
                      // As with the parts window: null at first, hidden the second time.
                      if (auto w = EditorSceneFixture::Window(Config::SETTING))
                          EditorSceneFixture::control()->HideGComponent(w.get());
                  },
                  [] { return EditorSceneFixture::TopName() == Config::SETTING; }}),
    [](const auto& info) { return std::string(info.param.button); });

// The tool bar's menu, market and export buttons are tested on all three editor screens in
// tests/screens/toolbar.

TEST_F(ThreeDActivityLogicTest, TheScenePreviewWritesThePictureShowsEveryPartAndClosesTheWindows) {
    LoadEditor();
    // False means the head is hidden, so the preview has to turn the flag back to true to show the
    // whole figure.
    Config::HIDE_STEVE_HEAD = false;
    Button3D("btnSkinScenes")->FireClick();
    EXPECT_TRUE(std::filesystem::exists(Config::SKIN_MALE_PATH()));
    EXPECT_TRUE(Config::HIDE_STEVE_HEAD);
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
    // The mark stays on this editor, which is how the way back knows the window to open again; the
    // skin travels in CURRENT_3D_SKIN as the same texture object.
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_MODULE_EDIT);
    EXPECT_EQ(Config::CURRENT_3D_SKIN, view()->GetTexture2D());
}

// Back from the scene preview, the screen that left for it opens again on the skin it handed over;
// the flat editor, which stays up while the preview shows, is left alone.
TEST_F(ThreeDActivityLogicTest, BackFromTheScenePreviewTheScreenThatLeftOpensAgainOnItsSkin) {
    struct Screen {
        int mark;
        const char* window;
    };
    // An uncommon colour, so a default or freshly loaded skin can hardly match it by chance after
    // the return.
    const Color32 marked{12, 200, 34, 255};
    for (const Screen& screen : {Screen{Config::OPEN_MODULE_EDIT, Config::THREE_D_ACTIVITY},
                                 Screen{Config::OPEN_MODULE_PART_EDIT, Config::THREE_D_PART_ACTIVITY}}) {
        SCOPED_TRACE(screen.window);
        Config::SCENES_SWITCH_MARK = screen.mark;
        LoadScene();
        ASSERT_EQ(TopName(), screen.window);
        // Looks the window and its behaviour up anew on each call, since the windows are closed
        // for the preview and opened again. Gives null while the window or its behaviour is
        // missing, which the asserts catch.
        auto shown = [&]() -> std::shared_ptr<Texture2D> {
            auto w = Window(screen.window);
            if (!w) return nullptr;
            if (auto* logic = w->gameObject()->GetComponent<ThreeDActivityLogic>())
                return logic->get3DEditTexture2D();
            auto* parts = w->gameObject()->GetComponent<ThreeDPartsActivityLogic>();
            return parts ? parts->get3DEditTexture2D() : nullptr;
        };
        ASSERT_NE(shown(), nullptr);
        // Written straight to the texture, past the tools and the undo history: the test cares
        // just about whether this texture comes back.
        shown()->SetPixel32(10, 50, marked);
        shown()->Apply();
        Click(Button(screen.window, "btnSkinScenes"));
        ASSERT_EQ(UIRoot::inst().numChildren(), 0);
        EXPECT_EQ(Config::SCENES_SWITCH_MARK, screen.mark);

        EXPECT_TRUE(EditorScene::ReturnFromScenePreview());
        // Four frames let the scene load and open its window, and 0.3 s more takes the clock past
        // the window's opening.
        Frames(4);
        Frame(0.3);
        EXPECT_EQ(TopName(), screen.window);
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown()->GetPixel32(10, 50), marked);
    }
    Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
    LoadScene();
    ASSERT_EQ(TopName(), "") << "the flat editor's panel is under every window";
    Click(PanelButton("btnSkinScenes"));
    // False with no scene pending: the flat editor's panel needs no reload, and one would throw
    // away what it still shows.
    EXPECT_FALSE(EditorScene::ReturnFromScenePreview());
    EXPECT_FALSE(SceneManager::GetPendingScene().IsValid());
}

TEST_F(ThreeDActivityLogicTest, TheAlexSkinIsEditedOnTheSlimModel) {
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
    Config::IS_STEVE_SKIN = false;
    Config::CURRENT_3D_SKIN = SolidSkin(64, {1, 2, 3, 255});
    LoadEditor();
    EXPECT_TRUE(control()->MainAlexModule->activeSelf());
    EXPECT_FALSE(control()->MainModule->activeSelf());
    // Compares pointers, so the model and the window must share the very texture in Config; an
    // equal copy would fail.
    EXPECT_EQ(control()->mainAlexModuleLogic->GetTexture2D(), Config::CURRENT_3D_SKIN);
    EXPECT_EQ(threeD()->get3DEditTexture2D(), Config::CURRENT_3D_SKIN);
}
}  // namespace
