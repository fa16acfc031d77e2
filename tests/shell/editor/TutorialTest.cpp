/*
 * Plays through the tutorial of a first start: which starts show it, how swipes turn its pages,
 * and the two buttons that end it. The helpers look the windows up anew on each call, so they
 * follow the scene across a reload. Swipes go straight to the player's gesture object and are
 * followed by a few frames. The first-start mark in PlayerPrefs and Config::SCENES_SWITCH_MARK
 * carry over from one LoadScene to the next, and some tests depend on that order.
 */
#include "EditorSceneFixture.h"
#include "guides/GuideShow.h"
#include "platform/ui/SwipeGesture.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/VideoPlayer.h"

namespace {

// The tutorial of the first editor start: its frame in the guide registry, its player of seven
// pages on top, the skip button from the third page.
class TutorialTest : public EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        // Set after the base set-up, so nothing there can overwrite it, and before a test calls
        // LoadScene.
        dismissTutorial = false;
    }
    static std::shared_ptr<UIComponent> Guide(const char* name) {
        MainControlLogic* c = control();
        return c ? c->getGuideGComponent(name) : nullptr;
    }
    static GuideShow* player() {
        auto w = Guide(Config::GUIDE_SHOW);
        return w ? w->gameObject()->GetComponent<GuideShow>() : nullptr;
    }
    static bool OnRoot(const std::shared_ptr<UIComponent>& w) {
        return w && UIRoot::inst().GetChildIndex(w.get()) >= 0;
    }
    // Only the offset from the starting point matters: (-5, 0) turns forward, (5, 0) and (0, 5)
    // turn back. The assertion needs a void function, and when it fails it leaves this helper, not
    // the calling test.
    void Swipe(float dx, float dy) {
        GuideShow* p = player();
        ASSERT_NE(p, nullptr);
        p->swipeGesture->Begin(300.0f, 600.0f);
        p->swipeGesture->Move(300.0f + dx, 600.0f + dy);
        p->swipeGesture->End();
        Frames(3, 0.05);
    }
    // Has no null check, so call it only while the tutorial is up.
    static std::string Label() { return player()->tvPage->text(); }
};

TEST_F(TutorialTest, TheFirstStartShowsTheTutorialOnceOverTheFlatEditor) {
    // The mark must still be -1 here; the first load turns it to 1, which keeps the second load
    // below from showing the tutorial.
    ASSERT_EQ(PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT), -1);
    MainControlLogic* c = LoadScene();
    ASSERT_NE(c, nullptr);
    auto frame = Guide(Config::GUIDE_PAGE);
    auto show = Guide(Config::GUIDE_SHOW);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(c->getGComponentByName(Config::GUIDE_PAGE), nullptr) << "in the guide registry only";
    EXPECT_EQ(TopName(), Config::GUIDE_SHOW);
    // The top window has index numChildren - 1, so the frame directly beneath it has numChildren -
    // 2.
    EXPECT_EQ(UIRoot::inst().GetChildIndex(frame.get()), UIRoot::inst().numChildren() - 2)
        << "the frame under it";
    EXPECT_EQ(PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT), 1);
    EXPECT_FALSE(flat()->pixelParent()->activeSelf()) << "the flat layout hides under a window";
    GuideShow* p = player();
    EXPECT_EQ(Label(), "1 / 7");
    EXPECT_EQ(p->mVideoPlayer->clip(), "Video/v_1");
    EXPECT_TRUE(p->mVideoPlayer->isPlaying());
    EXPECT_FALSE(p->btnSkip->visible());

    // `c` and `p` belong to the first scene and are not used past this point.
    LoadScene();
    EXPECT_EQ(Guide(Config::GUIDE_PAGE), nullptr) << "never again";
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
}

TEST_F(TutorialTest, TheThreeDStartShowsItTooTheBodyPartStartDoesNot) {
    // The body part start comes first on purpose: the 3D start after it still shows the tutorial,
    // so the first load cannot have used up the first-start mark.
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_PART_EDIT;
    LoadScene();
    EXPECT_EQ(Guide(Config::GUIDE_PAGE), nullptr);
    EXPECT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY);
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
    LoadScene();
    EXPECT_NE(Guide(Config::GUIDE_PAGE), nullptr);
    EXPECT_EQ(TopName(), Config::GUIDE_SHOW);
}

// Seven pages clamped at both ends (a swipe past an end plays that page's clip again); the skip
// button shows from the third page on and stays.
TEST_F(TutorialTest, PagesClampAndTheSkipButtonShowsFromTheThirdPage) {
    LoadScene();
    GuideShow* p = player();
    ASSERT_NE(p, nullptr);
    Swipe(5.0f, 0.0f);  // back on the first page
    EXPECT_EQ(Label(), "1 / 7");
    EXPECT_EQ(p->mVideoPlayer->frame(), 0) << "the first clip starts again";
    EXPECT_EQ(p->mVideoPlayer->clip(), "Video/v_1");
    Swipe(-5.0f, 0.0f);
    EXPECT_EQ(Label(), "2 / 7");
    EXPECT_FALSE(p->btnSkip->visible());
    Swipe(-5.0f, 0.0f);
    EXPECT_EQ(Label(), "3 / 7");
    EXPECT_TRUE(p->btnSkip->visible());
    Swipe(0.0f, 5.0f);
    EXPECT_EQ(Label(), "2 / 7");
    EXPECT_TRUE(p->btnSkip->visible()) << "it stays";
    // From page 2 five swipes reach page 7, and the other three push against the end. The label
    // counts from 1 and currentShowPage from 0, so "7 / 7" goes with 6.
    for (int i = 0; i < 8; ++i) Swipe(-5.0f, 0.0f);
    EXPECT_EQ(Label(), "7 / 7");
    EXPECT_EQ(p->currentShowPage, 6);
    EXPECT_EQ(p->pageCol->selectedIndex(), 6);
    EXPECT_EQ(p->mVideoPlayer->clip(), "Video/v_7");
}

TEST_F(TutorialTest, SkipTakesBothWindowsDownAndTheFlatEditorShows) {
    LoadScene();
    Swipe(-5.0f, 0.0f);
    Swipe(-5.0f, 0.0f);
    // These shared pointers keep the components alive, so isValid() can still be asked after the
    // windows have left the registry.
    auto frame = Guide(Config::GUIDE_PAGE);
    auto show = Guide(Config::GUIDE_SHOW);
    GuideShow* p = player();
    ASSERT_TRUE(p->btnSkip->visible());
    p->btnSkip->FireClick();
    // Read before the next frame, because after it the window that `p` belongs to is down.
    EXPECT_EQ(p->mVideoPlayer, nullptr) << "the player is dropped";
    Frame();
    EXPECT_EQ(Guide(Config::GUIDE_PAGE), nullptr);
    EXPECT_EQ(Guide(Config::GUIDE_SHOW), nullptr);
    EXPECT_FALSE(frame->isValid());
    EXPECT_FALSE(show->isValid());
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
    EXPECT_TRUE(flat()->pixelParent()->activeSelf());
}

TEST_F(TutorialTest, TheFramesCloseButtonEndsTheTutorialToo) {
    LoadScene();
    auto frame = Guide(Config::GUIDE_PAGE);
    auto show = Guide(Config::GUIDE_SHOW);
    ASSERT_NE(frame, nullptr);
    // Only the frame is told to close; the player on top of it has to go along within the same
    // frame step.
    frame->GetButton("btnClose")->FireClick();
    Frame();
    EXPECT_FALSE(frame->isValid());
    EXPECT_FALSE(show->isValid()) << "the player never outlives its frame";
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
}

}  // namespace
