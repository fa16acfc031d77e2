/*
 * Tests how a clip is prepared, played, looped, stopped and released, and checks the length and
 * size of the help clips themselves. Each player sits on a game object of its own and moves on
 * only when Frame advances the fake clock, so a run of several seconds needs no real waiting. Play
 * or Prepare only asks for the clip; the first picture is there one frame later, which is why the
 * tests step once before they look at the texture.
 */
#include <QFileInfo>
#include <cstdint>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/runtime/GameObject.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/VideoPlayer.h"

namespace {

// The clips on a player of their own, stepped by the fake clock in 20 ms frames.
class VideoPlayerTest : public UiTest {
protected:
    // The player belongs to its game object, so tests end it with Object::Destroy on that object.
    // The counter is shared by all players of one test.
    VideoPlayer* NewPlayer(const std::string& clip) {
        VideoPlayer* player = GameObject::Create("Player")->AddComponent<VideoPlayer>();
        player->SetClip(clip);
        player->prepareCompleted.Add([this] { ++prepared_; });
        return player;
    }
    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Steps until the clip has started again from its first frame; the seconds that took.
    double PlayOneRun(VideoPlayer* player, double step = 0.02) {
        // Works only on a player that has not looped yet. The limit of 30 s ends the loop for a
        // clip that never starts again, so callers check loopsCompleted afterwards.
        double seconds = 0.0;
        while (player->loopsCompleted() == 0 && seconds < 30.0) {
            Frame(step);
            seconds += step;
        }
        return seconds;
    }
    // A copy of the bytes, so that a picture can still be compared after the player has moved on.
    static std::vector<std::uint8_t> Pixels(const Texture2D& texture) {
        return {texture.data(), texture.data() + texture.byteSize()};
    }

    int prepared_ = 0;
};

TEST_F(VideoPlayerTest, PreparingShowsTheFirstFrameInALaterFrameAndSaysSoOnce) {
    VideoPlayer* player = NewPlayer("Video/v_2");
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->texture(), nullptr);
    Frame(0.02);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(prepared_, 1);
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(player->texture()->width(), 360);
    EXPECT_EQ(player->texture()->height(), 640);
    EXPECT_EQ(player->texture()->filterMode(), FilterMode::Bilinear) << "clips scale smoothly";
    EXPECT_EQ(player->frame(), 0);
    EXPECT_GT(player->frameCount(), 1);
    EXPECT_FALSE(player->isPlaying()) << "nothing plays before Play";
    // Ten frames are 0.2 s; a prepared clip must neither move on nor report itself a second time
    // in them.
    Frames(10);
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(prepared_, 1);
}

TEST_F(VideoPlayerTest, PlayingChangesTheTextureAndLoopsBackToTheFirstFrame) {
    VideoPlayer* player = NewPlayer("Video/v_2");
    player->Play();  // prepares first
    Frame(0.02);
    ASSERT_TRUE(player->isPlaying());
    const std::vector<std::uint8_t> first = Pixels(*player->texture());
    const std::uint64_t firstCount = player->texture()->changeCount();
    Frame(0.01);
    EXPECT_EQ(player->frame(), 0) << "a frame shows for its whole delay";

    bool changed = false;
    int lastFrame = 0;
    bool inOrder = true;
    // At most 1000 * 0.02 = 20 s, so a clip that never loops fails the check below and does not
    // hang the test.
    for (int i = 0; i < 1000 && player->loopsCompleted() == 0; ++i) {
        Frame(0.02);
        if (player->loopsCompleted() == 0) {
            // Each step may stay on a frame or go on by one. The step that loops is left out,
            // because there the number falls back to 0.
            inOrder = inOrder && player->frame() >= lastFrame && player->frame() <= lastFrame + 1;
            lastFrame = player->frame();
        }
        changed = changed || Pixels(*player->texture()) != first;
    }
    EXPECT_TRUE(changed) << "the pictures move";
    EXPECT_TRUE(inOrder) << "one frame after the other at 20 ms steps";
    EXPECT_GT(player->texture()->changeCount(), firstCount);
    ASSERT_EQ(player->loopsCompleted(), 1);
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(Pixels(*player->texture()), first) << "back at the first picture";
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, ALateFrameSkipsTheFramesItMissedUnlessToldNotTo) {
    for (bool skip : {true, false}) {
        VideoPlayer* player = NewPlayer("Video/v_2");
        player->skipOnDrop = skip;
        player->Play();
        Frame(0.02);
        ASSERT_TRUE(player->isPlaying());
        // One jump of 3 s from frame 0. With skipOnDrop the player goes to the frame due by then;
        // without it, it goes on by one, to frame 1.
        Frame(3.0);
        if (skip)
            EXPECT_GT(player->frame(), 1) << "the frame due after 3 s";
        else
            EXPECT_EQ(player->frame(), 1) << "the next frame only";
        Object::Destroy(player->gameObject());
        // One more frame lets the destruction go through before the next player is made.
        Frame(0.02);
    }
}

TEST_F(VideoPlayerTest, AMissingClipNeverPreparesAndShowsNothing) {
    EXPECT_FALSE(VideoPlayer::ClipExists("Video/v_0"));
    EXPECT_FALSE(VideoPlayer::ClipExists(""));
    VideoPlayer* player = NewPlayer("Video/v_0");
    player->Play();
    // A clip that exists is ready after one frame, so five are ample to show that this one never
    // will be.
    Frames(5);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->texture(), nullptr);
    EXPECT_EQ(prepared_, 0);
    // If a clip that never arrives counted as movement, the app would go on drawing for nothing.
    EXPECT_FALSE(UIRoot::inst().busy());
}

TEST_F(VideoPlayerTest, APlayingClipKeepsTheUiBusyUntilItStops) {
    VideoPlayer* player = NewPlayer("Video/v_1");
    player->Play();
    Frame(0.02);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_TRUE(UIRoot::inst().busy()) << "an idle app keeps drawing the clip";
    const auto texture = player->texture();
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    // -1 stands for no frame, since 0 is a real one.
    EXPECT_EQ(player->frame(), -1);
    EXPECT_EQ(player->texture(), texture) << "the last picture stays";
    EXPECT_FALSE(UIRoot::inst().busy());
    // Stopping and dropping the picture are separate steps, so a view can keep the last picture
    // until it is done with it.
    player->ReleaseTexture();
    EXPECT_EQ(player->texture(), nullptr);

    // Stop has undone the preparing, so this Play prepares the clip again and needs its own frame
    // before it counts as busy.
    player->Play();
    Frame(0.02);
    EXPECT_TRUE(UIRoot::inst().busy());
    Object::Destroy(player->gameObject());
    Frame(0.02);
    EXPECT_FALSE(UIRoot::inst().busy()) << "a destroyed player stops counting";
}

// The committed clips: each one loops, lasts 4 to 10 seconds and is at most 360 pixels wide; all
// seven together stay under 4 MB.
TEST_F(VideoPlayerTest, EveryHelpClipLoopsInFourToTenSecondsAndAllFitInFourMegabytes) {
    std::int64_t bytes = 0;
    for (int n = 1; n <= 7; ++n) {
        const std::string clip = "Video/v_" + std::to_string(n);
        SCOPED_TRACE(clip);
        ASSERT_TRUE(VideoPlayer::ClipExists(clip));
        const QFileInfo file(QString(QUILLMAR_SOURCE_DIR "/assets/") + QString::fromStdString(clip) +
                             ".webp");
        ASSERT_TRUE(file.exists());
        bytes += file.size();
        VideoPlayer* player = NewPlayer(clip);
        player->Play();
        Frame(0.02);
        ASSERT_TRUE(player->isPlaying());
        EXPECT_LE(player->texture()->width(), 360);
        // Steps of 0.05 s keep the number of frames low, but the loop is noticed up to one step
        // late: a run of 9.98 s is measured as 10.0 s. The upper limit allows for that step.
        const double seconds = PlayOneRun(player, 0.05);
        EXPECT_EQ(player->loopsCompleted(), 1);
        EXPECT_GE(seconds, 4.0);
        EXPECT_LE(seconds, 10.0 + 0.05);
        Object::Destroy(player->gameObject());
        // Ends this clip before the next, so that only one player runs at a time.
        Frame(0.02);
    }
    EXPECT_LT(bytes, 4 * 1024 * 1024);
}

}  // namespace
