/*
 * Tests the UI root with its windows, layers, controllers, transitions, toast and press handling
 * on a real stage, with time moved by hand. A test makes a window with Show or
 * UIPackage::CreateObject, moves the fake clock with Frame, then reads the result from the wrapper
 * or from the Qt item under it. Show already spends 0.25 s, so its window is past the opening;
 * tests of the opening itself add the window to the root directly. Frame advances the clock before
 * the runtime and the stage, so delayed calls and transitions see the same new time.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"

namespace {

// A window behaviour that closes its window as the app's windows do: "quit", then off the UI
// root 0.3 s later through a delayed call.
class ClosingLogic : public Behaviour {
public:
    // Keeps a share in the window, so it is still there when the delayed call in Close runs.
    explicit ClosingLogic(std::shared_ptr<UIComponent> window) : window_(std::move(window)) {}
    void Close() {
        window_->GetTransition("quit")->Play();
        // The delay runs beside the transition and does not wait for its end, so the 0.3 s has to
        // cover the length of "quit"; a shorter delay would take the window away in mid-fade.
        Invoke("hide", 0.3f, [this] { UIRoot::inst().RemoveChild(window_.get()); });
    }

private:
    std::shared_ptr<UIComponent> window_;
};

TEST_F(UiTest, ControllerPageShowsAndHidesTheRightChildren) {
    auto window = Show("h_TestPanel");
    UIController* c5 = window->GetController("c5");
    ASSERT_NE(c5, nullptr);
    EXPECT_EQ(c5->pageCount(), 2);
    struct Case {
        int page;
        bool sizePanel;
        bool toolHint;
    };
    // Page 1 comes twice so that both directions of the switch are seen, and the loop ends on page
    // 1, which the check after it relies on.
    for (const Case& c : std::vector<Case>{{1, true, false}, {0, false, true}, {1, true, false}}) {
        c5->SetSelectedIndex(c.page);
        EXPECT_EQ(c5->selectedIndex(), c.page);
        EXPECT_EQ(window->GetChild("sizePanel")->visible(), c.sizePanel) << c.page;
        EXPECT_EQ(window->GetChild("toolHint")->visible(), c.toolHint) << c.page;
    }
    // Past the declared pages or negative: ignored.
    c5->SetSelectedIndex(2);
    c5->SetSelectedIndex(-1);
    // Two pages make 0 and 1 the valid indexes. The loop left 1 selected, so a -1 that was clamped
    // to 0 or stored as "none" would show here.
    EXPECT_EQ(c5->selectedIndex(), 1);

    // A controller without a declared count takes any page.
    UIController* c1 = window->GetController("c1");
    ASSERT_NE(c1, nullptr);
    c1->SetSelectedIndex(2);
    EXPECT_TRUE(window->GetChild("pageTwo")->visible());
    // An unknown name gives null; no controller is made on demand.
    EXPECT_EQ(window->GetController("c9"), nullptr);
}

TEST_F(UiTest, QuitTransitionThenHideAfterPointThreeSecondsOnTheRuntimeClock) {
    auto window = Show("h_TestPanel");
    ASSERT_EQ(UIRoot::inst().topWindow(), window.get());
    // The component sits on the window's own game object, so its delayed call is run by the
    // Runtime::Frame inside Frame.
    auto* logic = window->gameObject()->AddComponent<ClosingLogic>(window);
    UITransition* quit = window->GetTransition("quit");
    ASSERT_NE(quit, nullptr);
    QQuickItem* item = window->impl().item;

    logic->Close();
    EXPECT_TRUE(quit->playing());
    Frame(0.15);
    // Only the open range is checked, so the test holds whatever easing "quit" uses.
    EXPECT_GT(item->opacity(), 0.0);
    EXPECT_LT(item->opacity(), 1.0);
    EXPECT_EQ(UIRoot::inst().numChildren(), 1);
    Frame(0.1);  // 0.25 s
    EXPECT_EQ(UIRoot::inst().numChildren(), 1);
    Frame(0.05);  // 0.3 s: the delayed call and the end of the transition
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
    EXPECT_FALSE(quit->playing());
    EXPECT_DOUBLE_EQ(quit->progress(), 1.0);
    // The item keeps the transition's last value after it has left the root. Opening it again
    // therefore has to undo an opacity of 0, or the window would come back unseen.
    EXPECT_DOUBLE_EQ(item->opacity(), 0.0);

    // Shown again, it opens fresh.
    UIRoot::inst().AddChild(window);
    Frame(0.2);
    EXPECT_DOUBLE_EQ(item->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(item->scale(), 1.0);
}

TEST_F(UiTest, TransitionAutoPlaysTheGivenTimesAfterTheDelay) {
    auto window = Show("h_TestPanel");
    UITransition* slide = window->GetTransition("brush_display");
    ASSERT_NE(slide, nullptr);
    EXPECT_DOUBLE_EQ(slide->duration(), 0.2);
    int completions = 0;
    // Three runs of 0.2 s after a wait of 1 s end at 1.0 + 3 * 0.2 = 1.6 s. The callback belongs
    // to the whole play, not to each run, so it must still be at 0 during run 3.
    slide->Play(3, 1.0, [&] { ++completions; });
    Frame(0.9);
    EXPECT_DOUBLE_EQ(slide->progress(), 0.0) << "still waiting for the delay";
    Frame(0.2);  // 1.1 s: half way through run 1
    EXPECT_NEAR(slide->progress(), 0.5, 1e-6);
    for (int i = 0; i < 4; ++i) Frame(0.1);  // 1.5 s: half way through run 3
    EXPECT_TRUE(slide->playing());
    // At 1.5 s, (1.5 - 1.0) / 0.2 = 2.5 runs have passed. Progress is the part of the current run,
    // 0.5, not the share of all three.
    EXPECT_NEAR(slide->progress(), 0.5, 1e-6);
    EXPECT_EQ(completions, 0);
    Frame(0.1);  // 1.6 s: third run done
    EXPECT_FALSE(slide->playing());
    EXPECT_EQ(completions, 1);

    slide->SetAutoPlay(true, -1, 0.0);
    // Two seconds are ten runs of 0.2 s, well past the three of the play before.
    for (int i = 0; i < 20; ++i) Frame(0.1);
    EXPECT_TRUE(slide->playing()) << "-1 runs until stopped";
    slide->Stop();
    EXPECT_FALSE(slide->playing());
    // Stopping leaves the transition at its end state, not back at its start.
    EXPECT_DOUBLE_EQ(slide->progress(), 1.0);
    EXPECT_EQ(window->GetTransition("nothing"), nullptr);
}

TEST_F(UiTest, RootKeepsTheLastChildOnTop) {
    auto a = UIPackage::CreateObject("UiTest", "h_TestPanel");
    auto b = UIPackage::CreateObject("UiTest", "h_TestList");
    UIRoot& root = UIRoot::inst();
    root.AddChild(a);
    root.AddChild(b);
    EXPECT_EQ(root.numChildren(), 2);
    EXPECT_EQ(root.GetChildAt(1), b.get());
    // The order goes from a, b to b, a. The root has to find the window it already holds, or the
    // count would become 3.
    root.AddChild(a);  // moves to the top, not added twice
    EXPECT_EQ(root.numChildren(), 2);
    EXPECT_EQ(root.topWindow(), a.get());
    EXPECT_EQ(root.GetChildAt(2), nullptr);
    EXPECT_EQ(root.GetChildAt(-1), nullptr);
    // The top window is drawn over the other one.
    EXPECT_GT(a->impl().item->z(), b->impl().item->z());
    // Qt Quick compares z between siblings, so the order above means something only because both
    // items hang on the same layer.
    EXPECT_EQ(a->impl().item->parentItem(), stage_->layer(UILayer::Windows));
    root.RemoveChild(a.get());
    EXPECT_EQ(root.topWindow(), b.get());
    // Removing takes the item out of the scene but does not destroy it; the test still holds the
    // window and can read it.
    EXPECT_EQ(a->impl().item->parentItem(), nullptr);
    root.RemoveChildren();
    EXPECT_EQ(root.numChildren(), 0);
}

TEST_F(UiTest, WindowsShownBeforeTheStageExistsComeOntoIt) {
    // Only the stage goes. The Qt window stays, so a new stage can be built on it further down.
    stage_.reset();
    auto panel = UIPackage::CreateObject("UiTest", "h_TestPanel");
    auto window = UIPackage::CreateObject("UiTest", "h_TestList");
    UIRoot::inst().SetLayerContent(UILayer::MainPanel, panel);
    UIRoot::inst().AddChild(window);
    // Without a stage there is no layer item to hang the window on; the root just remembers it.
    EXPECT_EQ(window->impl().item->parentItem(), nullptr);

    stage_ = std::make_unique<UiStage>(window_.get(), &engine());
    // No second AddChild is needed: making the stage brings in what the root already holds, both
    // the windows and the content of the layers.
    EXPECT_EQ(window->impl().item->parentItem(), stage_->layer(UILayer::Windows));
    EXPECT_EQ(panel->impl().item->parentItem(), stage_->layer(UILayer::MainPanel));

    // A stage going away leaves the windows alive with their wrappers.
    stage_.reset();
    EXPECT_TRUE(window->isValid());
    EXPECT_EQ(window->impl().item->parentItem(), nullptr);
    stage_ = std::make_unique<UiStage>(window_.get(), &engine());
}

TEST_F(UiTest, OpeningFadesAndScalesInOverPointTwoSecondsWithOutQuad) {
    auto window = UIPackage::CreateObject("UiTest", "h_TestPanel");
    QQuickItem* item = window->impl().item;
    UIRoot::inst().AddChild(window);
    struct Step {
        double advance;
        double opacity;
        double scale;
    };
    // OutQuad is 1 - (1 - t)^2. After 0.1 s of 0.2 s, t is 0.5 and the eased value 0.75, so the
    // opacity is 0.75 and the scale 0.96 + 0.04 * 0.75 = 0.99. The step of 0 s reads the start
    // values, and the last one shows that the end values hold.
    for (const Step& s :
         std::vector<Step>{{0.0, 0.0, 0.96}, {0.1, 0.75, 0.99}, {0.1, 1.0, 1.0}, {0.5, 1.0, 1.0}}) {
        Frame(s.advance);
        EXPECT_NEAR(item->opacity(), s.opacity, 1e-6);
        EXPECT_NEAR(item->scale(), s.scale, 1e-6);
    }
}

TEST_F(UiTest, RootIsBusyOnlyWhileSomethingMoves) {
    auto window = Show("h_TestPanel");
    EXPECT_FALSE(UIRoot::inst().busy());
    // Adding a window that is already on the root starts its opening anew, which gives the test a
    // movement to watch.
    UIRoot::inst().AddChild(window);  // opening again
    EXPECT_TRUE(UIRoot::inst().busy());
    Frame(0.2);
    EXPECT_FALSE(UIRoot::inst().busy());
    window->GetTransition("quit")->Play();
    EXPECT_TRUE(UIRoot::inst().busy());
    Frame(0.3);
    EXPECT_FALSE(UIRoot::inst().busy());
    // A toast counts as movement for its whole 2 s, although it stands still, because a later
    // frame has to take it down.
    UIRoot::inst().ShowToast("x");
    EXPECT_TRUE(UIRoot::inst().busy());
    Frame(2.0);
    EXPECT_FALSE(UIRoot::inst().busy());
}

// The root outlives the runtime: a toast and an opening started before a reset of the runtime
// (whose time starts again at 0) are over after it, not drawn out over the new time.
TEST_F(UiTest, AResetOfTheRuntimeEndsTheToastAndTheOpeningsStartedBefore) {
    auto window = UIPackage::CreateObject("UiTest", "h_TestPanel");
    ASSERT_NE(window, nullptr);
    // Puts the start of both at 5 s, ahead of the new time. Measured against a clock that begins
    // again at 0, the toast would otherwise stay up until 7 s.
    Frame(5.0);
    UIRoot::inst().ShowToast("x");
    UIRoot::inst().AddChild(window);
    ASSERT_TRUE(UIRoot::inst().toastVisible());
    // The fixture's clock is replaced along with the runtime's, because Frame advances clock_ and
    // the runtime must read that same clock.
    clock_ = std::make_shared<FakeClock>();
    Runtime::Reset(clock_);
    // No frame has run since the reset, so the toast must count as over at once and not only after
    // the next update.
    EXPECT_FALSE(UIRoot::inst().toastVisible());
    Frame(0.0);
    EXPECT_FALSE(UIRoot::inst().busy());
    EXPECT_NEAR(window->impl().item->opacity(), 1.0, 1e-6) << "the window is shown whole";
    UIRoot::inst().ShowToast("y");
    EXPECT_TRUE(UIRoot::inst().toastVisible()) << "a toast of the new time shows";
    Frame(2.0);
    EXPECT_FALSE(UIRoot::inst().toastVisible());
}

TEST_F(UiTest, RemovingChildrenWithDisposeDestroysTheWindows) {
    auto kept = Show("h_TestPanel");
    auto gone = Show("h_TestList");
    // With false the windows are only taken off and can be added again; with true, below, they are
    // disposed even though the test still holds pointers to them.
    UIRoot::inst().RemoveChildren(false);
    EXPECT_TRUE(kept->isValid());
    UIRoot::inst().AddChild(kept);
    UIRoot::inst().AddChild(gone);
    UIRoot::inst().RemoveChildren(true);
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
    EXPECT_TRUE(kept->isDisposed());
    EXPECT_TRUE(gone->isDisposed());
}

TEST_F(UiTest, DisposedWindowTurnsItsWrappersInvalid) {
    auto window = Show("h_TestPanel");
    UIButton* button = window->GetButton("btnOuter");
    GameObject* carrier = window->gameObject();
    EXPECT_EQ(carrier->name(), "h_TestPanel");
    window->Dispose();
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
    // Objects given to deleteLater go only when their DeferredDelete event is delivered. No event
    // loop is running here, so the events are sent by hand before the wrappers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(button->isValid());
    button->FireClick();  // harmless
    EXPECT_EQ(window->GetChild("btnOuter"), nullptr);
}

TEST_F(UiTest, FullScreenWindowsFillTheScreenAtTheDesignScale) {
    struct Case {
        int width, height;
        float scale, rootWidth, rootHeight;
    };
    // The scale is the smaller of width / 720 and height / 1280, and the root takes the window
    // size divided by it. For 450 x 900 that is min(0.625, 0.703) = 0.625, so the root is 900 /
    // 0.625 = 1440 high; for 900 x 800 the height decides and the root becomes 1440 wide.
    for (const Case& c : std::vector<Case>{
             {450, 800, 0.625f, 720, 1280}, {450, 900, 0.625f, 720, 1440}, {900, 800, 0.625f, 1440, 1280}}) {
        window_->resize(c.width, c.height);
        // The stage has to see the new size before the root's scale and size are read.
        Settle();
        EXPECT_FLOAT_EQ(UIRoot::inst().scale(), c.scale);
        EXPECT_FLOAT_EQ(UIRoot::inst().width(), c.rootWidth);
        EXPECT_FLOAT_EQ(UIRoot::inst().height(), c.rootHeight);
        auto window = Show("h_TestPanel");
        EXPECT_FLOAT_EQ(window->width(), c.rootWidth);
        EXPECT_FLOAT_EQ(window->height(), c.rootHeight);
        UIRoot::inst().RemoveChildren();
    }
}

// A full-screen window taken off the root keeps its wrapper (the app keeps its windows for the next
// opening); opened again after the window was resized, it fills the new root whole.
TEST_F(UiTest, AFullScreenWindowOpenedAgainAfterAResizeFillsTheNewSize) {
    window_->resize(450, 800);
    Settle();
    auto window = Show("h_TestPanel");
    // The window is off the root during each resize, so it cannot simply follow the root's size;
    // it has to catch up when it is added.
    UIRoot::inst().RemoveChild(window.get());
    // The root sizes are 1440 x 1280, 720 x 1280 (270 / 720 = 0.375) and 720 x 1440. Each differs
    // from the one before, so a size left from the last opening would fail. MakeFullScreen is not
    // called again here.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{900, 800}, {270, 480}, {450, 900}}) {
        window_->resize(width, height);
        Settle();
        UIRoot::inst().AddChild(window);
        Settle();
        EXPECT_FLOAT_EQ(window->width(), UIRoot::inst().width()) << width << " x " << height;
        EXPECT_FLOAT_EQ(window->height(), UIRoot::inst().height()) << width << " x " << height;
        UIRoot::inst().RemoveChild(window.get());
    }
}

TEST_F(UiTest, ToastShowsItsTextForTwoSecondsOneAtATime) {
    UIRoot& root = UIRoot::inst();
    QQuickItem* toast = stage_->toastItem();
    ASSERT_NE(toast, nullptr);
    struct Step {
        const char* show;  // null: none this frame
        double advance;
        bool visible;
        const char* text;
    };
    // A toast is gone at exactly 2 s: 1.9 + 0.1 hides "Saved", and 1.5 + 0.49 = 1.99 still shows
    // "Second". When "Second" is first checked, 2.5 s have passed since "First", so a timer that
    // was not restarted would have hidden it. The text stays on the item after it is hidden.
    const std::vector<Step> steps = {
        {"Saved", 0.0, true, "Saved"},
        {nullptr, 1.9, true, "Saved"},
        {nullptr, 0.1, false, "Saved"},
        {"", 0.0, true, ""},  // shows what it is given
        {"First", 1.0, true, "First"},
        {"Second", 1.5, true, "Second"},  // replaces the first and restarts its 2 s
        {nullptr, 0.49, true, "Second"},
        {nullptr, 0.01, false, "Second"},
    };
    for (const Step& s : steps) {
        if (s.show) root.ShowToast(s.show);
        Frame(s.advance);
        EXPECT_EQ(toast->isVisible(), s.visible) << (s.show ? s.show : "-");
        EXPECT_EQ(toast->property("text").toString().toStdString(), s.text);
    }
}

// The frame loop sleeps while nothing moves; a toast asked for by a dialog's answer after a long
// quiet spell still shows for its whole 2 s.
TEST_F(UiTest, AToastShownAfterAQuietSpellLastsTwoSeconds) {
    QQuickItem* toast = stage_->toastItem();
    ASSERT_NE(toast, nullptr);
    Frame(0.1);
    // Moves the clock without running a frame, so the runtime's last frame is 30 s old when the
    // toast is asked for. Counted from that frame, the toast would be over at the next one;
    // counted from now, its age at the three checks is 0.1, 1.95 and 2.05 s.
    clock_->Advance(30.0);
    UIRoot::inst().ShowToast("Picked");
    Frame(0.1);
    EXPECT_TRUE(toast->isVisible());
    Frame(1.85);
    EXPECT_TRUE(toast->isVisible());
    Frame(0.1);
    EXPECT_FALSE(toast->isVisible());
}

TEST_F(UiTest, InteractiveControlsClaimPressesAndEmptyPartsDoNot) {
    auto window = Show("h_TestPanel");
    auto centre = [&](const char* name) { return QPointF(CentreOf(window->GetChild(name))); };
    struct Case {
        const char* name;
        bool interactive;
    };
    // A disabled button counts like an empty part or a title: the press is not claimed.
    for (const Case& c : std::vector<Case>{{"btnOuter", true},
                                           {"btnInner", true},
                                           {"inputName", true},
                                           {"boxSize", true},
                                           {"emptyArea", false},
                                           {"tvTitle", false},
                                           {"btnDisabled", false}}) {
        EXPECT_EQ(stage_->IsInteractiveAt(centre(c.name)), c.interactive) << c.name;
    }
    // Not while the button is hidden.
    window->GetButton("btnOuter")->SetVisible(false);
    EXPECT_FALSE(stage_->IsInteractiveAt(centre("btnOuter")));
    // Nothing once the window is off the root.
    UIRoot::inst().RemoveChild(window.get());
    EXPECT_FALSE(stage_->IsInteractiveAt(centre("inputName")));
}

TEST_F(UiTest, LayersStackMainPanelUnderWindowsUnderColourSelector) {
    auto panel = UIPackage::CreateObject("UiTest", "h_TestPanel");
    auto selector = UIPackage::CreateObject("UiTest", "h_TestList");
    UIRoot::inst().SetLayerContent(UILayer::MainPanel, panel);
    UIRoot::inst().SetLayerContent(UILayer::ColorSelector, selector);
    EXPECT_EQ(panel->impl().item->parentItem(), stage_->layer(UILayer::MainPanel));
    EXPECT_EQ(selector->impl().item->parentItem(), stage_->layer(UILayer::ColorSelector));
    std::vector<double> z;
    for (UILayer l : {UILayer::MainPanel, UILayer::Windows, UILayer::ColorSelector, UILayer::Toast})
        z.push_back(stage_->layer(l)->z());
    // Sorted alone would let two layers share a z; with no equal neighbours as well, the values
    // rise strictly from the main panel to the toast.
    EXPECT_TRUE(std::is_sorted(z.begin(), z.end()));
    EXPECT_EQ(std::adjacent_find(z.begin(), z.end()), z.end());
    // CentreOf reads laid-out positions, and nothing has been drawn since the panel was placed.
    Settle();
    // The main panel's button takes presses while no window covers it.
    EXPECT_TRUE(stage_->IsInteractiveAt(QPointF(CentreOf(panel->GetChild("btnOuter")))));
}

}  // namespace
