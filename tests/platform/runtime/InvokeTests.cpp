/*
 * Checks delayed and repeating calls, delayed destruction, and the time they are measured by. A
 * call fires in the first frame whose time reaches its due time, between Update and LateUpdate.
 * The due time counts from the frame's time when scheduled inside a frame, and from the clock when
 * scheduled between frames. The tests set the time of each frame themselves, so boundaries such as
 * 0.2999 against 0.3 are exact and nothing really waits.
 */
#include "RuntimeTestSupport.h"

namespace {

// A window-like behaviour with named methods, as the windows register them.
class Closer : public Behaviour {
public:
    explicit Closer(EventLog& log) : log_(log) {
        RegisterInvokable("hideWindow", [this] { log_.push_back("hide@" + std::to_string(Time::time())); });
        RegisterInvokable("tick", [this] { log_.push_back("tick@" + std::to_string(Time::time())); });
    }

private:
    EventLog& log_;
};

}  // namespace

class InvokeTest : public RuntimeTest {
protected:
    Closer* MakeCloser() { return GameObject::Create("Window")->AddComponent<Closer>(log); }
};

TEST_F(InvokeTest, DelayedCallFiresInTheFirstFrameThatReachesIt) {
    struct Case {
        const char* name;
        double scheduledAt;  // frame time when Invoke is called (outside a frame, after that frame)
        float delay;
        std::vector<double> frames;
        int firingFrame;  // index into frames, -1: never
    };
    // As doubles, 0.3f and 0.2f are slightly more than 0.3 and 0.2, so the frames at exactly 0.3
    // and 12/60 fire only if the comparison allows for float rounding. The allowance must stay
    // small, since 0.2999 is still too early.
    const Case cases[] = {
        {"0.3 s window close, exact boundary", 0.0, 0.3f, {0.1, 0.2, 0.2999, 0.3, 0.4}, 3},
        {"0.3 s after a later frame", 1.0, 0.3f, {1.2, 1.2999, 1.3, 1.31}, 2},
        {"0.2 s colour panel, 60 fps frames", 0.0, 0.2f, {1 / 60.0, 11 / 60.0, 12 / 60.0, 13 / 60.0}, 2},
        {"4 s menu load in one long frame", 0.0, 4.0f, {3.99, 10.0}, 1},
        {"0.6 s preview, frame just past", 2.0, 0.6f, {2.5, 2.6001, 3.0}, 1},
        {"zero delay: next frame", 0.5, 0.0f, {0.5, 0.6}, 0},
        {"negative delay counts as zero", 0.5, -1.0f, {0.5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        log.clear();
        Closer* closer = MakeCloser();
        // With 0 no frame runs beforehand, so the call is scheduled before the first frame.
        if (c.scheduledAt > 0.0) FrameAt(c.scheduledAt);
        closer->Invoke("hideWindow", c.delay);
        EXPECT_TRUE(closer->IsInvoking("hideWindow"));
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            FrameAt(c.frames[i]);
            // Still true in the frames after the firing one, so a call that fired twice would fail
            // on the size.
            const bool shouldHaveFired = c.firingFrame >= 0 && static_cast<int>(i) >= c.firingFrame;
            EXPECT_EQ(log.size(), shouldHaveFired ? 1u : 0u) << "after the frame at " << c.frames[i];
        }
        EXPECT_FALSE(closer->IsInvoking());
    }
}

TEST_F(InvokeTest, ScheduledDuringUpdateCountsFromThatFramesTime) {
    Recorder* r = GameObject::Create("A")->AddComponent<Recorder>(log, "a");
    r->onUpdate = [](Recorder& self) {
        // The check schedules just one call, in the second frame. Capturing self by reference is
        // fine because it refers to the behaviour, not to a local of this lambda.
        if (Time::frameCount() == 2) self.Invoke("close", 0.3f, [&self] { self.Note("close"); });
    };
    FrameAt(0.0);
    FrameAt(1.0);  // scheduled here: due at 1.3
    log.clear();
    FrameAt(1.29);
    FrameAt(1.3);
    EXPECT_EQ(log, (EventLog{"a:Update", "a:LateUpdate", "a:Update", "a:close", "a:LateUpdate"}));
}

TEST_F(InvokeTest, RepeatingKeepsItsRhythmAndSkipsMissedIntervals) {
    Closer* closer = MakeCloser();
    closer->InvokeRepeating("tick", 0.5f, 1.0f);
    // Calls are due at 0.5, 1.5, 2.5 and so on, so 1.0 and 2.49 are too early. At 10.2 the calls
    // from 3.5 to 9.5 are overdue but only one is made, and 10.4 comes before the next, at 10.5.
    for (double t : {0.4, 0.5, 1.0, 1.5, 2.49, 2.5, 10.2, 10.4, 10.5}) FrameAt(t);
    // A long frame (2.5 -> 10.2) calls once, and the rhythm goes on at 10.5.
    EXPECT_EQ(log, (EventLog{"tick@0.500000", "tick@1.500000", "tick@2.500000", "tick@10.200000",
                             "tick@10.500000"}));
    EXPECT_TRUE(closer->IsInvoking("tick"));
    closer->CancelInvoke("tick");
    // The next call would have been due at 11.5, so this frame shows that the cancel worked.
    FrameAt(11.5);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(InvokeTest, RefusedCallsAreLoggedAndScheduleNothing) {
    struct Case {
        const char* name;
        std::function<void(Closer&)> call;
    };
    // The negative rate comes with a valid function, so the rate alone causes the refusal. An
    // empty std::function would throw when called, so it is refused when scheduled.
    const Case cases[] = {
        {"unknown name", [](Closer& c) { c.Invoke("noSuchMethod", 0.1f); }},
        {"unknown repeating name", [](Closer& c) { c.InvokeRepeating("noSuchMethod", 0.1f, 1.0f); }},
        {"zero rate", [](Closer& c) { c.InvokeRepeating("tick", 0.1f, 0.0f); }},
        {"negative rate", [](Closer& c) { c.InvokeRepeating("tick", 0.1f, -2.0f, [] {}); }},
        {"empty method", [](Closer& c) { c.Invoke("tick", 0.1f, std::function<void()>{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        problems.clear();
        Closer* closer = MakeCloser();
        c.call(*closer);
        EXPECT_FALSE(closer->IsInvoking());
        EXPECT_EQ(problems.size(), 1u);
        // There is no restart between the cases, so the time moves on from wherever the clock
        // stands. Five seconds is well past the 0.1 s delays.
        FrameAt(clock->now() + 5.0);
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(InvokeTest, CancelByNameOrAll) {
    Closer* closer = MakeCloser();
    Closer* other = MakeCloser();
    closer->Invoke("hideWindow", 0.3f);
    closer->Invoke("tick", 0.3f);
    other->Invoke("tick", 0.3f);
    closer->CancelInvoke("hideWindow");
    EXPECT_FALSE(closer->IsInvoking("hideWindow"));
    EXPECT_TRUE(closer->IsInvoking("tick"));
    EXPECT_TRUE(closer->IsInvoking());
    closer->CancelInvoke();
    EXPECT_FALSE(closer->IsInvoking());
    EXPECT_TRUE(other->IsInvoking("tick"));  // another behaviour's calls are its own
    // Both behaviours had a tick due now, but only the one that wasn't cancelled is logged.
    FrameAt(0.3);
    EXPECT_EQ(log, (EventLog{"tick@0.300000"}));
}

TEST_F(InvokeTest, RunsWhileDisabledOrInactiveButNotAfterDestroy) {
    struct Case {
        const char* name;
        std::function<void(Closer&)> change;
        bool fires;
    };
    const Case cases[] = {
        {"disabled", [](Closer& c) { c.SetEnabled(false); }, true},
        {"object inactive", [](Closer& c) { c.gameObject()->SetActive(false); }, true},
        {"behaviour destroyed", [](Closer& c) { Object::Destroy(&c); }, false},
        {"object destroyed", [](Closer& c) { Object::Destroy(c.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        log.clear();
        Closer* closer = MakeCloser();
        closer->Invoke("hideWindow", 0.3f);
        c.change(*closer);
        // The call is due in this very frame. A destroyed behaviour is removed only at the frame's
        // end, yet its call no longer fires.
        FrameAt(clock->now() + 0.3);
        EXPECT_EQ(log.size(), c.fires ? 1u : 0u);
    }
}

TEST_F(InvokeTest, DueCallsRunInDueOrderAndChainedCallsWaitAFrame) {
    Closer* closer = MakeCloser();
    closer->Invoke("late", 0.5f, [&] { log.push_back("late"); });
    closer->Invoke("early", 0.2f, [&] {
        log.push_back("early");
        // Already due when scheduled, but a call made by another call waits for the next frame, so
        // zero delays can't loop within one frame.
        closer->Invoke("chained", 0.0f, [&] { log.push_back("chained"); });
    });
    // Due between the other two: its exception is reported as a problem, and "late" still runs
    // after it.
    closer->Invoke("throws", 0.3f, [] { throw std::runtime_error("bad call"); });
    FrameAt(1.0);
    EXPECT_EQ(log, (EventLog{"early", "late"}));
    EXPECT_EQ(problems.size(), 1u);
    // Same time as before: a new frame is enough for the chained call, no time has to pass.
    FrameAt(1.0);
    EXPECT_EQ(log, (EventLog{"early", "late", "chained"}));
}

TEST_F(InvokeTest, DelayedDestroy) {
    GameObject* go = GameObject::Create("Toast");
    ObjectRef<GameObject> ref(go);
    Object::Destroy(go, 2.0f);
    FrameAt(1.99);
    EXPECT_TRUE(ref);
    // The object isn't even marked until the delay is over; then it is marked and removed within
    // one frame.
    EXPECT_FALSE(go->isDestroying());
    FrameAt(2.0);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Runtime::objectCount(), 0);
}

class TimeTest : public RuntimeTest {};

TEST_F(TimeTest, FrameTimeComesFromTheClockAtFrameStart) {
    struct Sample {
        double clockAt;
        float time, delta;
        int frame;
    };
    clock->Set(0.5);  // time counts from the reset, which was at 0
    // The third sample repeats the time 0.75: the delta is 0, but the frame still counts.
    const Sample samples[] = {
        {0.5, 0.5f, 0.5f, 1}, {0.75, 0.75f, 0.25f, 2}, {0.75, 0.75f, 0.0f, 3}, {2.0, 2.0f, 1.25f, 4}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.frame);
        FrameAt(s.clockAt);
        EXPECT_FLOAT_EQ(Time::time(), s.time);
        EXPECT_FLOAT_EQ(Time::deltaTime(), s.delta);
        EXPECT_EQ(Time::frameCount(), s.frame);
    }
    clock->Advance(0.25);
    EXPECT_FLOAT_EQ(Time::time(), 2.25f);  // between frames the time follows the clock
    // The delta stays that of the last frame, 2.0 - 0.75, although the time has moved on.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.25f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.25f);
}

TEST_F(TimeTest, TimeHoldsStillWithinAFrame) {
    Recorder* r = GameObject::Create("A")->AddComponent<Recorder>(log, "a");
    std::vector<float> seen;
    r->onUpdate = [&](Recorder&) {
        seen.push_back(Time::time());
        clock->Advance(0.5);  // a slow frame
        // Still 1.0 although the clock now reads 1.5, so all the code in a frame works with the
        // same time.
        seen.push_back(Time::time());
    };
    FrameAt(1.0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 1.0f);
    EXPECT_FLOAT_EQ(seen[1], 1.0f);
    EXPECT_FLOAT_EQ(Time::time(), 1.5f);
}

// A window event or a dialog's answer arrives between frames, perhaps long after the last one
// when nothing moved: what it starts counts from then, not from that old frame.
TEST_F(InvokeTest, ScheduledBetweenFramesCountsFromTheClock) {
    Closer* closer = MakeCloser();
    FrameAt(1.0);
    clock->Set(10.0);
    closer->Invoke("hideWindow", 2.0f);
    // Due at 10 + 2 = 12. Counted from the old frame it would be due at 3, and this frame would
    // already fire it.
    FrameAt(11.0);
    EXPECT_TRUE(log.empty());
    FrameAt(12.0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "hide@12.000000");
}

TEST_F(TimeTest, ResetRestartsTimeOnTheNewClock) {
    FrameAt(3.0);
    // The new clock starts at 100, and the reset takes that reading as zero: 100.5 then gives a
    // time of 0.5.
    auto later = std::make_shared<FakeClock>(100.0);
    Runtime::Reset(later);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.0f);
    later->Set(100.5);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    Runtime::Reset(clock);
}
