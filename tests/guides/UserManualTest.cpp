/*
 * Drives the user manual through its close, common-problems and guide buttons and checks which
 * window is on the root or on top afterwards. Where the time between clicks matters, the tests
 * fire the click directly and step the frames themselves.
 */
#include "GuideFixture.h"
#include "guides/CommonErrorLogic.h"
#include "guides/UserManualLogic.h"
#include "platform/ui/UITransition.h"

namespace {

using UserManualTest = GuideFixture;

TEST_F(UserManualTest, CloseHidesTheManualWhenItsQuitTransitionIsOver) {
    OpenManual();
    auto manual = MenuWindow(Config::USER_MANUAL);
    UITransition* quit = manual->GetTransition("quit");
    ASSERT_NE(quit, nullptr);
    WindowButton(Config::USER_MANUAL, UserManualLogic::kClose)->FireClick();
    EXPECT_TRUE(quit->playing());
    // 0.25 s falls inside the 0.3 s transition; the next 0.06 s brings the total to 0.31 s, just
    // past its end.
    Frame(0.25);
    EXPECT_TRUE(OnRoot(manual));
    Frame(0.06);
    EXPECT_FALSE(OnRoot(manual)) << "hidden 0.3 s after the click";
    EXPECT_EQ(MenuWindow(Config::USER_MANUAL), manual) << "kept for the next opening";
}

// The common problems open over the menu and the manual hides; the window's share button shares
// and its close button takes it off.
TEST_F(UserManualTest, TheCommonProblemsOpenAndCloseAndShare) {
    OpenManual();
    Click(WindowButton(Config::USER_MANUAL, UserManualLogic::kCommonErrors));
    auto errors = MenuWindow(Config::COMMON_ERRORS);
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(TopName(), Config::COMMON_ERRORS);
    EXPECT_FALSE(OnRoot(MenuWindow(Config::USER_MANUAL)));
    Click(WindowButton(Config::COMMON_ERRORS, CommonErrorLogic::kShare));
    EXPECT_EQ(SideCallCount("share"), 1);
    Click(WindowButton(Config::COMMON_ERRORS, CommonErrorLogic::kClose));
    EXPECT_FALSE(OnRoot(errors));

    Click(PanelButton(Splash::kUserManual));
    Click(WindowButton(Config::USER_MANUAL, UserManualLogic::kCommonErrors));
    EXPECT_EQ(MenuWindow(Config::COMMON_ERRORS), errors) << "made once per menu scene";
    // A share 100 ms after the close: ignored.
    WindowButton(Config::COMMON_ERRORS, CommonErrorLogic::kClose)->FireClick();
    Frame(0.1);
    WindowButton(Config::COMMON_ERRORS, CommonErrorLogic::kShare)->FireClick();
    // Still the one share counted before the manual was reopened.
    EXPECT_EQ(SideCallCount("share"), 1);
}

TEST_F(UserManualTest, AFastSecondClickOnTheManualIsIgnored) {
    OpenManual();
    WindowButton(Config::USER_MANUAL, UserManualLogic::kGesture)->FireClick();
    Frame(0.1);
    WindowButton(Config::USER_MANUAL, UserManualLogic::kDraw)->FireClick();
    // Gives a wrongly accepted second click time to show its window before the checks.
    Frame(0.35);
    EXPECT_EQ(TopName(), Config::GESTURE_VIDEO);
    // A hidden window is still found by MenuWindow, as the close test shows, so null asks for more
    // than hidden: the drawing guide was not even made.
    EXPECT_EQ(MenuWindow(Config::DRAW_VIDEO), nullptr);
}

}  // namespace
