#include "GuideFixture.h"
#include "guides/DrawVideoLogic.h"
#include "guides/GestureVideoLogic.h"
#include "guides/ToMcVideoLogic.h"
#include "guides/UserManualLogic.h"

namespace {

using VideoGuideTest = GuideFixture;

TEST(SwipeStepTest, MovesRoundHalvesToEvenAndCountFromTwoPixels) {
    struct Case {
        float dx, dy;
        int step;  // 0: ignored
    };
    const Case cases[] = {
        {-1.0f, 0.0f, 0}, {-1.4f, 0.0f, 0},  {-1.5f, 0.0f, 1},  {-2.5f, 0.0f, 1},   {-0.5f, 0.0f, 0},
        {1.5f, 0.0f, -1}, {2.5f, 0.0f, -1},  {30.0f, 4.0f, -1}, {-30.0f, 4.0f, 1},  {0.0f, 1.0f, 0},
        {0.0f, 1.5f, -1}, {0.0f, -9.0f, -1}, {3.0f, 3.0f, -1},  {-3.0f, -3.0f, -1}, {-2.0f, 2.5f, -1},
    };
    for (const Case& c : cases) {
        const std::optional<int> step = VideoPagerLogic::SwipeStep(c.dx, c.dy);
        EXPECT_EQ(step.value_or(0), c.step) << c.dx << ", " << c.dy;
    }
    const std::pair<float, int> rounding[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                                              {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (const auto& [value, rounded] : rounding)
        EXPECT_EQ(VideoPagerLogic::RoundHalfToEven(value), rounded) << value;
}

// The drawing guide as the user manual opens it: page 1 of 4 with its first clip; one page per
// swipe, a one-pixel move ignored, 1.5 and 2.5 pixels counted, vertical moves page back, and no
// step past the first or last page.
TEST_F(VideoGuideTest, TheDrawingGuidePagesOnePagePerSwipeWithinItsFourPages) {
    OpenManual();
    Click(WindowButton(Config::USER_MANUAL, UserManualLogic::kDraw));
    auto* draw = guide<DrawVideoLogic>(Config::DRAW_VIDEO);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(TopName(), Config::DRAW_VIDEO);
    EXPECT_EQ(Label(draw), "1 / 4");
    EXPECT_EQ(Clip(draw), "Video/v_3");
    EXPECT_EQ(Page(draw), 0);

    struct Step {
        std::initializer_list<std::pair<float, float>> moves;
        int page;
        const char* label;
        const char* clip;
    };
    const Step steps[] = {
        {{{-3.0f, 0.0f}, {-3.0f, 0.0f}}, 1, "2 / 4", "Video/v_4"},  // the second move changes nothing
        {{{-1.0f, 0.0f}}, 1, "2 / 4", "Video/v_4"},                 // one pixel
        {{{-1.5f, 0.0f}}, 2, "3 / 4", "Video/v_5"},
        {{{-2.5f, 0.0f}}, 3, "4 / 4", "Video/v_7"},
        {{{-9.0f, 0.0f}}, 3, "4 / 4", "Video/v_7"},  // past the last page
        {{{0.0f, -6.0f}}, 2, "3 / 4", "Video/v_5"},  // vertical: back
        {{{6.0f, 0.0f}}, 1, "2 / 4", "Video/v_4"},
        {{{0.0f, 6.0f}}, 0, "1 / 4", "Video/v_3"},
        {{{0.0f, 6.0f}}, 0, "1 / 4", "Video/v_3"},  // nothing before the first page
        {{{5.0f, 0.0f}, {-5.0f, 0.0f}}, 0, "1 / 4", "Video/v_3"},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(n++);
        Swipe(draw, step.moves);
        EXPECT_EQ(draw->currentShowPage, step.page);
        EXPECT_EQ(Page(draw), step.page) << "the controller follows the page";
        EXPECT_EQ(Label(draw), step.label);
        EXPECT_EQ(Clip(draw), step.clip);
    }
}

// Each guide of the manual with its pages, label and first clip; the import guide cannot page.
TEST_F(VideoGuideTest, EachGuideOpensOnItsFirstPageWithItsFirstClip) {
    struct Row {
        const char* button;
        const char* window;
        const char* label;
        const char* clip;
        bool pages;
    };
    const Row rows[] = {
        {UserManualLogic::kGesture, Config::GESTURE_VIDEO, "1 / 2", "Video/v_1", true},
        {UserManualLogic::kDraw, Config::DRAW_VIDEO, "1 / 4", "Video/v_3", true},
        {UserManualLogic::kToMc, Config::TO_MC_VIDEO, " 1 / 1", "Video/v_6", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        OpenManual();
        Click(WindowButton(Config::USER_MANUAL, row.button));
        Frames(3, 0.05);  // the clip prepared, playing, and shown 0.1 s later
        auto* pager = guide<VideoPagerLogic>(row.window);
        ASSERT_NE(pager, nullptr);
        EXPECT_EQ(TopName(), row.window);
        EXPECT_FALSE(OnRoot(MenuWindow(Config::USER_MANUAL))) << "the manual hides at once";
        EXPECT_EQ(Label(pager), row.label);
        EXPECT_EQ(Clip(pager), row.clip);
        EXPECT_EQ(pager->swipeGesture != nullptr, row.pages);
        EXPECT_TRUE(pager->mVideoPlayer->isPlaying());
        EXPECT_TRUE(pager->ZoomLoader->visible());
        EXPECT_EQ(pager->ZoomLoader->texture(), pager->mVideoPlayer->texture());
    }
}

TEST_F(VideoGuideTest, TheGestureGuideStopsAtBothEnds) {
    OpenManual();
    Click(WindowButton(Config::USER_MANUAL, UserManualLogic::kGesture));
    auto* gesture = guide<GestureVideoLogic>(Config::GESTURE_VIDEO);
    ASSERT_NE(gesture, nullptr);
    Swipe(gesture, {{4.0f, 0.0f}});
    EXPECT_EQ(Label(gesture), "1 / 2");
    Swipe(gesture, {{-4.0f, 0.0f}});
    EXPECT_EQ(Label(gesture), "2 / 2");
    EXPECT_EQ(Clip(gesture), "Video/v_2");
    Swipe(gesture, {{-4.0f, 0.0f}});
    EXPECT_EQ(Label(gesture), "2 / 2");
}

// The picture area stays hidden while a clip prepares and shows 0.1 s after it started playing;
// a missing clip leaves it hidden and the label as it was.
TEST_F(VideoGuideTest, ThePictureShowsATenthOfASecondAfterPlayingAndNeverForAMissingClip) {
    Splash* s = LoadMenu();
    auto window = s->openWindowByName(Config::GESTURE_VIDEO);
    ASSERT_NE(window, nullptr);
    Frame();
    auto* gesture = window->gameObject()->GetComponent<GestureVideoLogic>();
    ASSERT_NE(gesture, nullptr);
    ASSERT_NE(gesture->ZoomLoader, nullptr);

    gesture->PlawVideo("Video/v_0");
    Frames(20);
    EXPECT_FALSE(gesture->ZoomLoader->visible());
    EXPECT_EQ(gesture->ZoomLoader->texture(), nullptr);
    EXPECT_EQ(Label(gesture), "") << "a guide stops before its label";
    EXPECT_FALSE(gesture->mVideoPlayer->isPlaying());

    gesture->PlawVideo("Video/v_1");
    EXPECT_EQ(Label(gesture), "1 / 2");
    Frame(0.02);  // prepared and playing
    ASSERT_TRUE(gesture->mVideoPlayer->isPlaying());
    Frame(0.05);
    EXPECT_FALSE(gesture->ZoomLoader->visible());
    Frame(0.06);
    EXPECT_TRUE(gesture->ZoomLoader->visible());
    EXPECT_EQ(gesture->ZoomLoader->texture(), gesture->mVideoPlayer->texture());

    gesture->PlawVideo("Video/v_0");
    Frames(5);
    EXPECT_TRUE(gesture->mVideoPlayer->isPlaying()) << "a missing clip changes nothing";
}

// Closing a guide puts it back on its first page and stops its clip; the next opening starts
// there. Its share button asks the device side to share.
TEST_F(VideoGuideTest, ClosingAGuideResetsItToItsFirstPageAndShareShares) {
    OpenManual();
    Click(WindowButton(Config::USER_MANUAL, UserManualLogic::kDraw));
    auto* draw = guide<DrawVideoLogic>(Config::DRAW_VIDEO);
    ASSERT_NE(draw, nullptr);
    Swipe(draw, {{-4.0f, 0.0f}});
    Swipe(draw, {{-4.0f, 0.0f}});
    ASSERT_EQ(Label(draw), "3 / 4");
    Frame(0.35);
    Click(draw->btnAds);
    EXPECT_EQ(SideCallCount("share"), 1);
    Click(draw->closeManual);
    EXPECT_FALSE(OnRoot(MenuWindow(Config::DRAW_VIDEO)));
    EXPECT_EQ(draw->currentShowPage, 0);
    EXPECT_EQ(Page(draw), 0);
    EXPECT_FALSE(draw->mVideoPlayer->isPlaying());
    EXPECT_EQ(SceneManager::GetActiveScene().name, Config::SCENE_SPLASH);

    Click(PanelButton(Splash::kUserManual));
    Click(WindowButton(Config::USER_MANUAL, UserManualLogic::kDraw));
    EXPECT_EQ(guide<DrawVideoLogic>(Config::DRAW_VIDEO), draw) << "the same window again";
    EXPECT_EQ(Label(draw), "1 / 4");
    EXPECT_EQ(Clip(draw), "Video/v_3");
    EXPECT_TRUE(draw->mVideoPlayer->isPlaying());

    // Fast clicks are ignored: close 100 ms after share.
    draw->btnAds->FireClick();
    Frame(0.1);
    draw->closeManual->FireClick();
    Frame(0.35);
    EXPECT_TRUE(OnRoot(MenuWindow(Config::DRAW_VIDEO)));
}

}  // namespace
