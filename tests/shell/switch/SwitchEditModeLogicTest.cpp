/*
 * These tests drive the switch window over a running editor scene and check which screen ends up
 * on top and which texture it holds. In a typical test EditOn puts `skin` on one screen,
 * OpenSwitch opens the window with a texture and an origin, and a button is then pressed. Results
 * are read from the window stack, the current-skin fields of Config and the editors themselves.
 * AddFlatEditor has to come before EditOn or OpenSwitch wherever the flat editor takes part,
 * because it creates `flat` and makes OpenSwitch hand it to the window.
 */
#include <string>
#include <vector>

#include "SwitchFixture.h"

namespace {
using S = SwitchEditModeLogic;

class SwitchEditModeLogicTest : public SwitchFixture {};

// The three editor buttons and the screen each opens.
struct Target {
    const char* button;
    int origin;
};
// Each origin appears once, so a loop that skips the current one is left with two real switches:
// three origins give six pairs.
const std::vector<Target> kTargets = {
    {"btnEdit3D", S::OPEN_FROM_3D},
    {"btnEditPlane", S::OPEN_FROM_PLANE},
    {"btnEditPart", S::OPEN_FROM_3D_PART},
};
const std::vector<int> kOrigins = {S::OPEN_FROM_PLANE, S::OPEN_FROM_3D, S::OPEN_FROM_3D_PART};

std::string Label(int origin) {
    switch (origin) {
        case S::OPEN_FROM_PLANE:
            return "from the flat editor";
        case S::OPEN_FROM_3D:
            return "from the 3D editor";
        case S::OPEN_FROM_3D_PART:
            return "from the body-part editor";
        default:
            // The number is kept in the text so that a trace still identifies an origin without a
            // case here.
            return "from origin " + std::to_string(origin);
    }
}

TEST_F(SwitchEditModeLogicTest, ContractHoldsInThePackage) {
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // entries that were returned.
    EXPECT_EQ(CheckContract(S::Contract()), std::vector<std::string>{});
}

TEST_F(SwitchEditModeLogicTest, OpeningShowsTheWindowOnTopWithItsBehaviourOnce) {
    EditOn(S::OPEN_FROM_3D);
    SwitchEditModeLogic* first = OpenSwitch(S::OPEN_FROM_3D, skin);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TopName(), Config::SWITCH_EDIT_MODE);
    EXPECT_TRUE(OnRoot(Config::THREE_D_ACTIVITY)) << "the current screen stays under the window";
    EXPECT_EQ(first->mTexture2D, skin);
    EXPECT_EQ(first->OPEN_FROM_TYPE, S::OPEN_FROM_3D);

    Click(SwitchButton("btnCancel"));
    SwitchEditModeLogic* second = OpenSwitch(S::OPEN_FROM_3D_PART, skin);
    EXPECT_EQ(second, first) << "the window and its behaviour are kept for the scene's life";
    // A count of one shows that the second opening reused the behaviour instead of adding another
    // to the same object.
    EXPECT_EQ(SwitchWindow()->gameObject()->GetComponents<SwitchEditModeLogic>().size(), 1u);
    EXPECT_EQ(second->OPEN_FROM_TYPE, S::OPEN_FROM_3D_PART);
}

TEST_F(SwitchEditModeLogicTest, FromEachOriginTheOtherTwoScreensAreOfferedAndTheCurrentOneIsMarked) {
    AddFlatEditor();
    for (int origin : kOrigins) {
        SCOPED_TRACE(Label(origin));
        EditOn(origin);
        SwitchEditModeLogic* logic = OpenSwitch(origin, skin);
        ASSERT_NE(logic, nullptr);
        for (const Target& t : kTargets) {
            SCOPED_TRACE(t.button);
            UIButton* button = SwitchButton(t.button);
            ASSERT_NE(button, nullptr);
            const bool current = t.origin == origin;
            // Selected and offered are opposites here. From the 3D editor, btnEdit3D is selected
            // and not offered, while the other two are offered and not selected.
            EXPECT_EQ(button->selected(), current);
            EXPECT_TRUE(button->enabled()) << "the current one closes, the others switch";
            EXPECT_EQ(logic->offers(t.origin), !current);
        }
        Click(SwitchButton("btnCancel"));
    }
}

TEST_F(SwitchEditModeLogicTest, ChoosingAnotherScreenOpensItWithTheSameTextureObject) {
    AddFlatEditor();
    for (int origin : kOrigins) {
        for (const Target& t : kTargets) {
            if (t.origin == origin) continue;
            SCOPED_TRACE(Label(origin) + " to " + t.button);
            // Each pair gets a new texture object, so the pointer checks below cannot pass on a
            // skin that the previous pair left in Config or in a screen. The remainder keeps the
            // origin within a colour byte.
            skin = SolidSkin(64, Color32{static_cast<std::uint8_t>(origin % 256),
                                         static_cast<std::uint8_t>(t.origin % 256), 7, 255});
            EditOn(origin);
            OpenSwitch(origin, skin);
            // Read after EditOn, which itself counts an opening when the origin is the flat
            // editor. The count also runs on from pair to pair, so only the difference means
            // anything.
            const int flatOpenings = flat->openings;

            // The checks follow with no frame in between, so the whole switch has to happen inside
            // the click.
            SwitchButton(t.button)->FireClick();

            EXPECT_FALSE(OnRoot(Config::SWITCH_EDIT_MODE)) << "every window is hidden at once";
            if (const char* from = ScreenWindow(origin)) {
                EXPECT_FALSE(OnRoot(from)) << "the screen it came from is hidden";
            }
            switch (t.origin) {
                case S::OPEN_FROM_3D:
                    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
                    EXPECT_EQ(Config::CURRENT_3D_SKIN, skin);
                    ASSERT_NE(threeD(), nullptr);
                    EXPECT_EQ(threeD()->get3DEditTexture2D(), skin);
                    break;
                case S::OPEN_FROM_3D_PART:
                    EXPECT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY);
                    EXPECT_EQ(Config::CURRENT_3D_PART_SKIN, skin);
                    ASSERT_NE(partEditor(), nullptr);
                    EXPECT_EQ(partEditor()->get3DEditTexture2D(), skin);
                    break;
                case S::OPEN_FROM_PLANE:
                    EXPECT_EQ(UIRoot::inst().numChildren(), 0) << "the flat editor is the scene's main panel";
                    EXPECT_EQ(flat->openings, flatOpenings + 1);
                    EXPECT_EQ(flat->planeTexture, skin);
                    break;
            }
            Frame(0.35);
        }
    }
}

TEST_F(SwitchEditModeLogicTest, TheModelOfTheSkinIsKeptAcrossTheSwitch) {
    for (const bool isSteve : {true, false}) {
        SCOPED_TRACE(isSteve ? "classic" : "slim");
        // Both turns use the same texture, so the different model view expected below has to come
        // from this flag.
        Config::IS_STEVE_SKIN = isSteve;
        EditOn(S::OPEN_FROM_3D);
        OpenSwitch(S::OPEN_FROM_3D, skin);
        Click(SwitchButton("btnEditPart"));
        EXPECT_EQ(Config::IS_STEVE_SKIN, isSteve);
        ASSERT_NE(partEditor(), nullptr);
        EXPECT_EQ(partEditor()->currentView(),
                  (isSteve ? pair_.steve.root : pair_.alex.root)->GetComponent<PartModuleDrawLogic>());
        EXPECT_EQ(partEditor()->get3DEditTexture2D(), skin);
    }
}

// The buttons that leave the user where they were: the close cross, Cancel, and the current
// screen's own button.
struct StayCase {
    const char* button;
    int origin;
};

TEST_F(SwitchEditModeLogicTest, CloseCancelAndTheCurrentScreenKeepTheCurrentScreen) {
    AddFlatEditor();
    const std::vector<StayCase> cases = {
        {"close", S::OPEN_FROM_3D},           {"btnCancel", S::OPEN_FROM_3D},
        {"btnEdit3D", S::OPEN_FROM_3D},       {"close", S::OPEN_FROM_3D_PART},
        {"btnCancel", S::OPEN_FROM_3D_PART},  {"btnEditPart", S::OPEN_FROM_3D_PART},
        {"btnEditPlane", S::OPEN_FROM_PLANE}, {"btnCancel", S::OPEN_FROM_PLANE},
    };
    for (const StayCase& c : cases) {
        SCOPED_TRACE(Label(c.origin) + ", " + c.button);
        EditOn(c.origin);
        auto other = SolidSkin(64, Color32{1, 2, 3, 255});
        // Set after EditOn, which writes `skin` into the slot of its own origin. The slots not
        // being edited hold `other`, so a close that wrongly stored the skin there would show:
        // from the 3D editor the part slot must still be `other`, and from the flat editor both
        // must.
        Config::CURRENT_3D_SKIN = c.origin == S::OPEN_FROM_3D ? skin : other;
        Config::CURRENT_3D_PART_SKIN = c.origin == S::OPEN_FROM_3D_PART ? skin : other;
        const int flatOpenings = flat->openings;
        OpenSwitch(c.origin, skin);

        SwitchButton(c.button)->FireClick();
        const auto transition = SwitchWindow()->GetTransition("quit");
        ASSERT_NE(transition, nullptr);
        EXPECT_TRUE(transition->playing()) << "it closes with the quit animation";
        // The animation lasts 0.3 s: at 0.2 s the window must still be there, and at 0.2 + 0.15 =
        // 0.35 s it must be gone.
        Frame(0.2);
        EXPECT_TRUE(OnRoot(Config::SWITCH_EDIT_MODE)) << "still there during the animation";
        Frame(0.15);
        EXPECT_FALSE(OnRoot(Config::SWITCH_EDIT_MODE)) << "gone 0.3 s later";

        if (const char* screen = ScreenWindow(c.origin)) {
            EXPECT_EQ(TopName(), screen);
        }
        EXPECT_EQ(Config::CURRENT_3D_SKIN, c.origin == S::OPEN_FROM_3D ? skin : other);
        EXPECT_EQ(Config::CURRENT_3D_PART_SKIN, c.origin == S::OPEN_FROM_3D_PART ? skin : other);
        EXPECT_EQ(flat->openings, flatOpenings) << "the flat editor is not opened again";
    }
}

TEST_F(SwitchEditModeLogicTest, AClickRightAfterThePreviousOneIsIgnored) {
    const std::vector<const char*> buttons = {"btnEditPart", "btnCancel", "close"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        EditOn(S::OPEN_FROM_3D);
        OpenSwitch(S::OPEN_FROM_3D, skin);
        // The editor's own guarded switch button was pressed a moment ago.
        CommonUtils::ResetFastClick();
        // The result is dropped because the call only stands for the earlier press.
        CommonUtils::isFastClick();
        Frame(0.1);
        SwitchButton(name)->FireClick();
        // Longer than the 0.3 s quit animation, so a click that was wrongly accepted would have
        // closed the window by now. The press is then 0.45 s old, and the click accepted below
        // comes at 0.55 s.
        Frame(0.35);
        EXPECT_EQ(TopName(), Config::SWITCH_EDIT_MODE) << "nothing happened";
        Frame(0.1);
        Click(SwitchButton(name));
        EXPECT_NE(TopName(), Config::SWITCH_EDIT_MODE) << "a later click goes through";
    }
}

TEST_F(SwitchEditModeLogicTest, WithoutAFlatEditorItsButtonIsNotOffered) {
    // This makes OpenSwitch replace the window's flat editor with null, whatever the scene's
    // controller provides.
    RemoveFlatEditor();
    EditOn(S::OPEN_FROM_3D);
    SwitchEditModeLogic* logic = OpenSwitch(S::OPEN_FROM_3D, skin);
    UIButton* plane = SwitchButton("btnEditPlane");
    ASSERT_NE(plane, nullptr);
    EXPECT_FALSE(plane->enabled());
    EXPECT_FALSE(logic->offers(S::OPEN_FROM_PLANE));
    EXPECT_TRUE(SwitchButton("btnEditPart")->enabled());

    // A click that reaches the handler anyway closes the window and leaves the 3D editor as it was.
    plane->onClick.Call();
    Frame(0.35);
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
    EXPECT_EQ(threeD()->get3DEditTexture2D(), skin);
}

TEST_F(SwitchEditModeLogicTest, WithoutASkinOnlyClosingIsOffered) {
    AddFlatEditor();
    EditOn(S::OPEN_FROM_3D);
    // The origin deliberately differs from the screen really open, so btnEdit3D counts as a switch
    // and could overwrite the 3D editor's skin with null.
    SwitchEditModeLogic* logic = OpenSwitch(S::OPEN_FROM_3D_PART, nullptr);
    ASSERT_NE(logic, nullptr);
    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.button);
        // The button of the given origin stays enabled because it only closes, yet it is not
        // offered either.
        EXPECT_EQ(SwitchButton(t.button)->enabled(), t.origin == S::OPEN_FROM_3D_PART);
        EXPECT_FALSE(logic->offers(t.origin));
    }
    // Clicks that reach the handlers anyway open nothing without a skin.
    for (const char* name : {"btnEdit3D", "btnEditPlane"}) {
        SwitchButton(name)->onClick.Call();
        Frame(0.35);
    }
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
    EXPECT_EQ(threeD()->get3DEditTexture2D(), skin) << "the 3D editor keeps its skin";
    EXPECT_EQ(Config::CURRENT_3D_SKIN, skin);
    EXPECT_EQ(flat->openings, 0);
}

TEST_F(SwitchEditModeLogicTest, AWindowOpenedByNameAloneOffersNothingToSwitchTo) {
    EditOn(S::OPEN_FROM_3D);
    auto window = control_->openWindowByName(Config::SWITCH_EDIT_MODE);
    ASSERT_NE(window, nullptr);
    // Added only when absent, since a second behaviour would react to the same buttons.
    if (!window->gameObject()->GetComponent<SwitchEditModeLogic>())
        window->gameObject()->AddComponent<SwitchEditModeLogic>();
    Frame(0.35);
    // No origin was passed, so even the 3D editor's button has no current screen to stand for.
    for (const Target& t : kTargets) EXPECT_FALSE(SwitchButton(t.button)->enabled()) << t.button;
    Click(SwitchButton("close"));
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
}

TEST_F(SwitchEditModeLogicTest, ReopeningDuringTheCloseAnimationKeepsTheWindowOpen) {
    EditOn(S::OPEN_FROM_3D);
    OpenSwitch(S::OPEN_FROM_3D, skin);
    SwitchButton("btnCancel")->FireClick();
    Frame(0.1);
    // Reopened 0.1 s into the 0.3 s quit animation. The two frames below run to 0.8 s, so a hide
    // still pending from the first close would have taken the window away.
    SwitchEditModeLogic::Open(*control_, skin, S::OPEN_FROM_3D);
    Frame(0.35);
    Frame(0.35);
    EXPECT_EQ(TopName(), Config::SWITCH_EDIT_MODE);
}

TEST_F(SwitchEditModeLogicTest, PaintingSurvivesARoundTripThroughTheBodyPartEditor) {
    EditOn(S::OPEN_FROM_3D);
    const Color32 painted{12, 34, 56, 255};
    skin->SetPixel32(9, 9, painted);
    // The texture is taken from the editor, not from `skin`, so each leg passes on what the
    // previous screen really holds.
    OpenSwitch(S::OPEN_FROM_3D, threeD()->get3DEditTexture2D());
    Click(SwitchButton("btnEditPart"));
    ASSERT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY);

    OpenSwitch(S::OPEN_FROM_3D_PART, partEditor()->get3DEditTexture2D());
    Click(SwitchButton("btnEdit3D"));
    ASSERT_EQ(TopName(), Config::THREE_D_ACTIVITY);
    auto back = threeD()->get3DEditTexture2D();
    EXPECT_EQ(back, skin);
    // The same pointer alone would not reveal repainted pixels. The painted colour differs from
    // the fixture's fill of 200, 40, 90, so an untouched or refilled skin fails here.
    EXPECT_EQ(back->GetPixel32(9, 9), painted);
}

}  // namespace
