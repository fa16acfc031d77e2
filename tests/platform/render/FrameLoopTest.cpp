/*
 * Runs a frame loop on a real window with the real clock and checks when its frames start, stop
 * and reach the screen. The fixture gives the loop two callbacks: the frame work advances the
 * runtime and counts frames, and the busy check says whether the runtime still has something
 * pending. Each test starts the loop with a wake-up or a display watcher, then spins the Qt event
 * loop until a condition holds.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <memory>

#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/RuntimeActivity.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RealClock.h"
#include "platform/runtime/Runtime.h"

namespace {

// Runs the event loop until `done` or a generous bound of events has passed.
template <class Done>
bool Spin(Done done, int maxMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < maxMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // The condition is asked once more after the loop, so one that came true just as time ran out
    // still counts; false means the bound passed.
    return done();
}

class Waiter final : public Behaviour {};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        Runtime::Reset(std::make_shared<RealClock>());
        window_ = MakeShownWindow(120, 160);
        loop_ = new FrameLoop(window_.get());
        loop_->SetFrameWork([this] {
            Runtime::Frame();
            ++frames_;
        });
        loop_->SetBusyCheck([] { return RuntimeActivity::Pending(); });
    }
    // Also runs after a skipped SetUp, when the window pointer is still null and resetting it does
    // nothing.
    void TearDown() override {
        window_.reset();
        Runtime::Reset();
    }

    std::unique_ptr<QQuickWindow> window_;
    FrameLoop* loop_ = nullptr;
    int frames_ = 0;
};

TEST_F(FrameLoopTest, FramesComeAfterAWakeUpAndStopWhenNothingIsPending) {
    loop_->Wake();
    ASSERT_TRUE(Spin([this] { return loop_->idle(); }));
    EXPECT_GE(frames_, FrameLoop::kMinSettleFrames);
    const int settled = frames_;
    // Idle means idle: more events, no more frames.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(frames_, settled);
    // The frame work ran exactly once for each frame the loop counted.
    EXPECT_EQ(loop_->frameCount(), static_cast<std::uint64_t>(frames_));
}

TEST_F(FrameLoopTest, APendingDelayedCallKeepsTheFramesComingUntilItRan) {
    GameObject* holder = GameObject::Create("holder");
    auto* waiter = holder->AddComponent<Waiter>();
    bool called = false;
    // These are 0.8 real seconds, so the pending call has to keep the loop awake; the wait allows
    // 5 seconds.
    waiter->Invoke("late", 0.8f, [&called] { called = true; });
    EXPECT_TRUE(RuntimeActivity::Pending());
    loop_->Wake();
    ASSERT_TRUE(Spin([&] { return called; }));
    EXPECT_FALSE(RuntimeActivity::Pending());
    EXPECT_TRUE(Spin([this] { return loop_->idle(); }));
}

TEST_F(FrameLoopTest, EveryFrameIsDisplayedBeforeTheNextOneRuns) {
    loop_->Wake();
    ASSERT_TRUE(Spin([this] { return loop_->idle(); }));
    // Idle is not enough here: the count of displayed frames is waited for separately before the
    // two are compared.
    ASSERT_TRUE(Spin([this] { return loop_->displayedFrames() >= loop_->frameCount(); }));
    EXPECT_EQ(loop_->displayedFrames(), loop_->frameCount());
}

TEST_F(FrameLoopTest, AWatcherRunsOnceAfterItsFrameWasShown) {
    std::uint64_t seenAt = 0;
    int calls = 0;
    // There is no Wake() in this test, so registering the watcher must itself bring the frames up
    // to the twelfth.
    loop_->WhenDisplayed(12, [&] {
        seenAt = loop_->frameCount();
        ++calls;
    });
    ASSERT_TRUE(Spin([&] { return calls > 0; }));
    // The count read inside the callback is exactly 12, so no thirteenth frame had run before the
    // twelfth was shown.
    EXPECT_EQ(seenAt, 12u);
    ASSERT_TRUE(Spin([this] { return loop_->idle(); }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
