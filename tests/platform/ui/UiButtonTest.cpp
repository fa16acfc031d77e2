/*
 * Drives the controls of one test panel both from code and with simulated mouse clicks, and
 * expects the same outcome from either path. FireClick and a real click both run the onClick
 * handlers, change the selection of radio and check buttons and play the click sound. Each test
 * shows its own panel, but the log callbacks, the sound switch and the click counter are reached
 * through shared objects, so tests undo what they add or compare with a starting value.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/runtime/Debug.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UITextField.h"

namespace {

TEST_F(UiTest, ControlsAreFoundByNameWithTheirKind) {
    auto window = Show("h_TestPanel");
    struct Case {
        const char* name;
        UIKind kind;
    };
    const std::vector<Case> cases = {
        {"btnOuter", UIKind::Button},     {"btnInner", UIKind::Button}, {"btnSize9", UIKind::Button},
        {"tvTitle", UIKind::Text},        {"inputName", UIKind::Input}, {"boxSize", UIKind::ComboBox},
        {"QuickColor1", UIKind::Graph},   {"ShowColor", UIKind::Graph}, {"IvLoader", UIKind::Loader},
        {"sizePanel", UIKind::Component},
    };
    for (const Case& c : cases) {
        UIObject* child = window->GetChild(c.name);
        // An assertion rather than an expectation, since the next lines dereference the child.
        ASSERT_NE(child, nullptr) << c.name;
        EXPECT_EQ(child->kind(), c.kind) << c.name;
        EXPECT_EQ(child->name(), c.name);
    }
    EXPECT_EQ(window->GetChild("btnNowhere"), nullptr);
    // A typed getter of the wrong kind gives nothing rather than a wrong object.
    EXPECT_EQ(window->GetButton("tvTitle"), nullptr);
    EXPECT_EQ(window->GetTextField("btnOuter"), nullptr);
    // The same name gives the same wrapper.
    EXPECT_EQ(window->GetButton("btnOuter"), window->GetButton("btnOuter"));
}

TEST_F(UiTest, ClickRunsTheHandlerOnceThroughTheFacadeAndTheMouse) {
    auto window = Show("h_TestPanel");
    UIButton* outer = window->GetButton("btnOuter");
    int clicks = 0;
    outer->onClick.Add([&] { ++clicks; });

    // The count runs on through both paths: this call makes it 1 and the mouse click below makes
    // it 2, so neither path may run the handler twice.
    outer->FireClick();
    EXPECT_EQ(clicks, 1);

    // Left part of the outer button: away from the inner one.
    QQuickItem* item = outer->impl().item;
    ClickAt(item->mapToScene(QPointF(60, 80)).toPoint());
    EXPECT_EQ(clicks, 2);
}

// The inner button lies on top of the outer one, so the press must stop at the inner button and
// not travel on to the one below.
TEST_F(UiTest, ClickOnAChildButtonDoesNotClickTheButtonUnderIt) {
    auto window = Show("h_TestPanel");
    int outerClicks = 0;
    int innerClicks = 0;
    window->GetButton("btnOuter")->onClick.Add([&] { ++outerClicks; });
    window->GetButton("btnInner")->onClick.Add([&] { ++innerClicks; });

    ClickAt(CentreOf(window->GetButton("btnInner")));

    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(outerClicks, 0);
}

TEST_F(UiTest, RadioGroupKeepsOneSelection) {
    auto window = Show("h_TestPanel");
    const std::vector<std::string> group = {"btnSize1", "btnSize4", "btnSize9"};
    // Asks the buttons afresh on each call and keeps the group's order, so a result with two names
    // or none shows a broken group.
    auto selectedOnes = [&] {
        std::vector<std::string> on;
        for (const auto& name : group)
            if (window->GetButton(name)->selected()) on.push_back(name);
        return on;
    };
    // The panel itself starts with btnSize1 selected; the steps below build on that state.
    ASSERT_EQ(selectedOnes(), std::vector<std::string>{"btnSize1"});

    struct Step {
        const char* click;
        bool realMouse;
    };
    // Clicking the selected one again keeps it; a button in a nested item still belongs.
    for (const Step& step : std::vector<Step>{{"btnSize4", false},
                                              {"btnSize9", true},
                                              {"btnSize9", true},
                                              {"btnSize1", true},
                                              {"btnSize4", true}}) {
        // The selection carries over from step to step. The second btnSize9 step therefore clicks
        // a button that is already on, which must not switch it off as it would a check button.
        UIButton* button = window->GetButton(step.click);
        if (step.realMouse)
            ClickAt(CentreOf(button));
        else
            button->FireClick();
        EXPECT_EQ(selectedOnes(), std::vector<std::string>{step.click}) << step.click;
        EXPECT_TRUE(window->GetButton("btnOther")->selected()) << "another group is left alone";
    }

    // Selecting from code keeps the group consistent too.
    window->GetButton("btnSize9")->SetSelected(true);
    EXPECT_EQ(selectedOnes(), std::vector<std::string>{"btnSize9"});
}

TEST_F(UiTest, CheckButtonTogglesAndDisabledButtonIgnoresClicks) {
    auto window = Show("h_TestPanel");
    UIButton* check = window->GetButton("btnCheck");
    EXPECT_FALSE(check->selected());
    // The mouse switches it on and FireClick switches it off again, so both paths toggle the same
    // state.
    ClickAt(CentreOf(check));
    EXPECT_TRUE(check->selected());
    check->FireClick();
    EXPECT_FALSE(check->selected());

    UIButton* disabled = window->GetButton("btnDisabled");
    int clicks = 0;
    disabled->onClick.Add([&] { ++clicks; });
    // FireClick is held back as well as the mouse, so code cannot click a disabled button either.
    // The one click counted at the end comes after SetEnabled(true).
    disabled->FireClick();
    ClickAt(CentreOf(disabled));
    EXPECT_EQ(clicks, 0);
    disabled->SetEnabled(true);
    ClickAt(CentreOf(disabled));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, GreyedButtonLooksDimmedButStillClicks) {
    auto window = Show("h_TestPanel");
    UIButton* button = window->GetButton("btnOuter");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    QQuickItem* item = button->impl().item;
    EXPECT_DOUBLE_EQ(item->opacity(), 1.0);
    // Greying changes the look only: opacity drops to 0.4 while the handler still runs. Disabling
    // gives the same look but also blocks clicks.
    button->SetGrayed(true);
    EXPECT_TRUE(button->grayed());
    EXPECT_NEAR(item->opacity(), 0.4, 1e-9);
    ClickAt(item->mapToScene(QPointF(60, 80)).toPoint());
    EXPECT_EQ(clicks, 1);
    // Grey is taken off first, so the 0.4 measured next comes from the disabled state alone.
    button->SetGrayed(false);
    button->SetEnabled(false);
    EXPECT_NEAR(item->opacity(), 0.4, 1e-9);
    EXPECT_FALSE(button->enabled());
}

TEST_F(UiTest, HandlersRunInOrderAndCanBeRemoved) {
    auto window = Show("h_TestPanel");
    UIButton* button = window->GetButton("btnOuter");
    std::vector<int> calls;
    // Add returns a handle, which is the way to remove this one handler later.
    const int first = button->onClick.Add([&] { calls.push_back(1); });
    button->onClick.Add([&] { calls.push_back(2); });
    button->FireClick();
    button->onClick.Remove(first);
    button->FireClick();
    // The first click gives 1, 2; after the removal the second adds only 2.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(UiTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    auto window = Show("h_TestPanel");
    UIButton* button = window->GetButton("btnOuter");
    std::vector<std::string> logged;
    // The callback holds a reference to the local `logged`, so it must be removed before the test
    // returns. It keeps only exceptions, so other log messages cannot upset the count.
    const int handle =
        Debug::AddLogCallback([&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Exception) logged.push_back(message);
        });
    int after = 0;
    // The throwing handler is added first; in the other order the second handler would run even if
    // the exception ended the loop.
    button->onClick.Add([] { throw std::runtime_error("disk full"); });
    button->onClick.Add([&] { ++after; });
    ClickAt(CentreOf(button));
    // Comes before the assertion below, which leaves the test at once when it fails and would skip
    // the removal.
    Debug::RemoveLogCallback(handle);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("disk full"), std::string::npos);
}

TEST_F(UiTest, ClickSoundPlaysOnlyWhileSoundsAreOn) {
    auto window = Show("h_TestPanel");
    UIButton* button = window->GetButton("btnOuter");
    // The counter is shared and may already be above zero, so only differences from this value are
    // compared.
    const int before = UIConfig::clicksPlayed();
    UIRoot::inst().DisableSound();
    button->FireClick();
    EXPECT_EQ(UIConfig::clicksPlayed(), before);
    UIRoot::inst().EnableSound();
    button->FireClick();
    // The inner button lies over the outer one, yet this adds one sound, not two. With the
    // FireClick before it that makes before + 2.
    ClickAt(CentreOf(window->GetButton("btnInner")));
    UIRoot::inst().DisableSound();
    EXPECT_EQ(UIConfig::clicksPlayed(), before + 2);
}

TEST_F(UiTest, TitleAndTextRoundTrip) {
    auto window = Show("h_TestPanel");
    // The umlaut, the sharp s and the multiplication sign each take more than one byte in UTF-8,
    // so a conversion that treats bytes as characters would not give the same string back.
    window->GetButton("btnOuter")->SetTitle("Größe 64×64");
    EXPECT_EQ(window->GetButton("btnOuter")->title(), "Größe 64×64");
    window->GetTextField("tvTitle")->SetText("Name");
    EXPECT_EQ(window->GetTextField("tvTitle")->text(), "Name");
}

}  // namespace
