/*
 * Exercises coroutines driven by the runtime's frames: when a routine first runs, when each kind
 * of wait lets it go on, and what ends it. The small routines write to an event log through note,
 * and the tests step frames and compare the log, so both the order and the frame number of each
 * step count. A routine started before any frame has run notes frame 0, which is why tests that
 * expect begin@1 run FrameAt(0.0) first.
 */
#include "RuntimeTestSupport.h"

namespace {

// Notes "name:step@frame" so tests see in which frame each step ran.
void note(EventLog& log, const std::string& what) {
    log.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Writes frames + 1 notes. With frames = 2, started in frame 1, that is begin@1, frame@2, frame@3,
// and the routine ends in the same step as its last note.
Coroutine waitFrames(EventLog& log, int frames) {
    note(log, "begin");
    for (int i = 0; i < frames; ++i) {
        co_await WaitForFrame{};
        note(log, "frame");
    }
}

Coroutine waitSeconds(EventLog& log, float seconds) {
    note(log, "begin");
    co_await WaitForSeconds{seconds};
    note(log, "waited");
}

// The flag comes in by reference and the predicate reads it anew at each check, so the caller's
// variable must outlive the routine. There is no "begin" note, so the log stays empty for as long
// as the wait lasts.
Coroutine waitUntil(EventLog& log, const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    note(log, "until");
}

Coroutine waitWhile(EventLog& log, const bool& flag) {
    co_await WaitWhile{[&flag] { return flag; }};
    note(log, "while");
}

Coroutine child(EventLog& log) {
    note(log, "child begin");
    co_await WaitForFrame{};
    note(log, "child end");
}

// Awaits the child directly, without StartCoroutine. The child's notes fall between the parent's
// own, which shows where control passes down and comes back.
Coroutine parent(EventLog& log) {
    note(log, "parent begin");
    co_await child(log);
    note(log, "parent after child");
    co_await child(log);
    note(log, "parent end");
}

// Sets `destroyed` when its frame goes away, to see that stopping a routine frees it at once.
struct Guard {
    // Refers to a variable of the test, which must still exist when the coroutine frame is freed.
    bool& destroyed;
    ~Guard() { destroyed = true; }
};

// The loop has no exit, so this routine ends only when something stops it. The guard is a local of
// the coroutine, so its destructor runs when the coroutine frame is destroyed.
Coroutine guarded(EventLog& log, bool& destroyed) {
    Guard guard{destroyed};
    for (;;) {
        co_await WaitForFrame{};
        note(log, "tick");
    }
}

}  // namespace

class CoroutineTest : public RuntimeTest {
protected:
    Recorder* host = nullptr;
    void SetUp() override {
        RuntimeTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Recorder>(hostLog, "host");
    }
    // Kept apart from the log the routines write to, so the host's own callbacks don't show up in
    // the expected sequences.
    EventLog hostLog;
};

TEST_F(CoroutineTest, StartsAtOnceAndResumesOncePerFrame) {
    FrameAt(0.0);  // frame 1
    RoutineHandle h = host->StartCoroutine(waitFrames(log, 2));
    EXPECT_EQ(log, (EventLog{"begin@1"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(3);
    EXPECT_EQ(log, (EventLog{"begin@1", "frame@2", "frame@3"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoroutineTest, StartedDuringUpdateWaitsForTheNextFrame) {
    host->onUpdate = [this](Recorder& self) {
        // onUpdate runs in each frame. Without the check a second routine would start in frame 2
        // and add begin@2.
        if (Time::frameCount() == 1) self.StartCoroutine(waitFrames(log, 1));
    };
    Frames(2);
    EXPECT_EQ(log, (EventLog{"begin@1", "frame@2"}));
}

TEST_F(CoroutineTest, WaitForSecondsOnGameTime) {
    struct Case {
        float seconds;
        std::vector<double> frames;
        int resumedFrame;  // frameCount in which it resumes
    };
    // The wait starts at time 0, so 0.3 s is over in the fourth frame and not at 0.2999. As a
    // double, 0.3f is slightly more than 0.3, so the frame at exactly 0.3 resumes the routine only
    // if the comparison allows for float rounding.
    const Case cases[] = {
        {0.3f, {0.1, 0.2, 0.2999, 0.3, 0.4}, 4},
        {0.0f, {0.0, 0.0}, 1},  // even no time waits for the next frame
        {1.0f, {5.0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Brings the frame count back to 0, which the expected begin@0 relies on, and the host has
        // to be created again afterwards.
        Restart();
        log.clear();
        host = GameObject::Create("Host")->AddComponent<Recorder>(hostLog, "host");
        host->StartCoroutine(waitSeconds(log, c.seconds));
        for (double t : c.frames) FrameAt(t);
        EXPECT_EQ(log, (EventLog{"begin@0", "waited@" + std::to_string(c.resumedFrame)}));
    }
}

TEST_F(CoroutineTest, WaitForSecondsRealtimeUsesTheClock) {
    bool done = false;
    // The flag is a parameter rather than a capture: the lambda object is a temporary that dies at
    // the end of this statement, while parameters live in the coroutine frame. A capture would
    // dangle after the first wait.
    host->StartCoroutine([](bool& flag) -> Coroutine {
        co_await WaitForSecondsRealtime{0.5f};
        flag = true;
    }(done));
    FrameAt(0.4);
    EXPECT_FALSE(done);
    FrameAt(0.5);
    EXPECT_TRUE(done);
}

TEST_F(CoroutineTest, WaitUntilAndWhileCheckAfterUpdate) {
    bool flag = false;
    bool busy = true;
    host->StartCoroutine(waitUntil(log, flag));
    host->StartCoroutine(waitWhile(log, busy));
    Frames(2);
    EXPECT_TRUE(log.empty());
    // Set in Update of frame 3: the routine step of the same frame sees it.
    host->onUpdate = [&](Recorder&) {
        if (Time::frameCount() == 3) flag = true;
        if (Time::frameCount() == 4) busy = false;
    };
    // Runs frames 3 to 5. Frame 5 adds nothing, so each wait ends just once.
    Frames(3);
    EXPECT_EQ(log, (EventLog{"until@3", "while@4"}));
}

TEST_F(CoroutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    FrameAt(0.0);
    RoutineHandle h = host->StartCoroutine(parent(log));
    // No frame is lost when control changes hands: in frame 2 the first child ends, the parent
    // goes on and the second child begins, all in one step.
    Frames(3);
    EXPECT_EQ(log, (EventLog{"parent begin@1", "child begin@1", "child end@2", "parent after child@2",
                             "child begin@2", "child end@3", "parent end@3"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoroutineTest, AwaitingAStartedRoutine) {
    FrameAt(0.0);
    RoutineHandle request = host->StartCoroutine(waitFrames(log, 2));
    host->StartCoroutine([](EventLog& l, RoutineHandle r) -> Coroutine {
        // The request ends in frame 3 and its awaiter goes on in that same frame, after the
        // request's last note.
        co_await r;
        note(l, "request finished");
        co_await r;  // already over: goes straight on
        note(l, "again");
    }(log, request));
    Frames(3);
    EXPECT_EQ(log, (EventLog{"begin@1", "frame@2", "frame@3", "request finished@3", "again@3"}));
}

TEST_F(CoroutineTest, StoppingFreesTheRoutineAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Recorder&, RoutineHandle)> stop;
    };
    const Case cases[] = {
        {"StopCoroutine", [](Recorder& r, RoutineHandle h) { r.StopCoroutine(h); }},
        {"StopAllCoroutines", [](Recorder& r, RoutineHandle) { r.StopAllCoroutines(); }},
        {"object deactivated", [](Recorder& r, RoutineHandle) { r.gameObject()->SetActive(false); }},
        {"behaviour destroyed", [](Recorder& r, RoutineHandle) { Object::Destroy(&r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        log.clear();
        host = GameObject::Create("Host")->AddComponent<Recorder>(hostLog, "host");
        bool destroyed = false;
        RoutineHandle h = host->StartCoroutine(guarded(log, destroyed));
        // One frame is needed to get the routine into its loop, with the guard built and one tick
        // noted, before it is stopped.
        FrameAt(0.0);
        EXPECT_EQ(log, (EventLog{"tick@1"}));
        c.stop(*host, h);
        // No frame runs between the stop and this check, so the coroutine frame must be freed
        // inside the stopping call. That holds even for Destroy, which removes the behaviour
        // itself only later.
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(h.IsRunning());
        Frames(2);
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(CoroutineTest, DisablingKeepsRoutinesRunning) {
    host->StartCoroutine(waitFrames(log, 2));
    // Only deactivating the object ends its routines; a disabled behaviour's routines go on as
    // before.
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(log, (EventLog{"begin@0", "frame@1", "frame@2"}));
}

TEST_F(CoroutineTest, RefusedOnAnInactiveObject) {
    host->gameObject()->SetActive(false);
    RoutineHandle h = host->StartCoroutine(waitFrames(log, 1));
    EXPECT_FALSE(h);
    // Not even the part before the first wait has run, or there would be a "begin" note.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(CoroutineTest, RoutineStoppingItselfOrAnother) {
    RoutineHandle other = host->StartCoroutine(waitFrames(log, 5));
    // Declared before the start and passed by reference, because the routine needs its own handle
    // and that exists only once StartCoroutine has returned.
    RoutineHandle self;
    self = host->StartCoroutine(
        [](Recorder& r, RoutineHandle& me, RoutineHandle victim, EventLog& l) -> Coroutine {
            // This wait lets StartCoroutine return and fill in the handle before the routine reads
            // it through me.
            co_await WaitForFrame{};
            r.StopCoroutine(victim);
            r.StopCoroutine(me);
            note(l, "after stop");  // runs on until the next wait
            co_await WaitForFrame{};
            note(l, "never");
        }(*host, self, other, log));
    Frames(3);
    // The other routine was started first, so it still gets its step in frame 1 before it is
    // stopped.
    EXPECT_EQ(log, (EventLog{"begin@0", "frame@1", "after stop@1"}));
    EXPECT_FALSE(other.IsRunning());
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(CoroutineTest, ExceptionsEndTheirRoutineOrReachTheAwaiter) {
    auto failing = []() -> Coroutine {
        co_await WaitForFrame{};
        throw std::runtime_error("request failed");
    };
    // Nobody awaits this one, so its exception ends it and is reported as a problem. The other
    // routines of the host are unaffected.
    host->StartCoroutine(failing());
    host->StartCoroutine([](EventLog& l, auto make) -> Coroutine {
        try {
            co_await make();
        } catch (const std::runtime_error& e) {
            note(l, std::string("caught ") + e.what());
        }
    }(log, failing));
    host->StartCoroutine(waitFrames(log, 2));
    Frames(2);
    EXPECT_EQ(log, (EventLog{"begin@0", "caught request failed@1", "frame@1", "frame@2"}));
    // Two routines threw, but the exception caught by its awaiter isn't reported.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("request failed"), std::string::npos);
}

TEST_F(CoroutineTest, RoutineOnAKeptObjectSurvivesASceneLoad) {
    SceneManager::RegisterScene("Market", [] { GameObject::Create("MarketController"); });
    Recorder* requests = GameObject::Create("NetWorkUtil")->AddComponent<Recorder>(hostLog, "net");
    Object::DontDestroyOnLoad(requests->gameObject());
    bool answered = false;
    bool calledBack = false;
    requests->StartCoroutine([](const bool& done, bool& callback) -> Coroutine {
        co_await WaitUntil{[&done] { return done; }};
        callback = true;
    }(answered, calledBack));
    SceneManager::LoadScene("Market");
    // The object marked with DontDestroyOnLoad outlives the load, and its routine is still waiting
    // because answered is false.
    Frames(2);
    EXPECT_FALSE(calledBack);
    answered = true;
    Frames(1);
    EXPECT_TRUE(calledBack);
    EXPECT_NE(GameObject::Find("MarketController"), nullptr);
}

namespace {

// Predicates whose captures own heap memory, as named awaiters (see Coroutine.h): the scheduler
// keeps its own copy alive until the routine resumes and then lets it go.
Coroutine waitOnShared(EventLog& log, std::shared_ptr<bool> flag) {
    // Each predicate holds a share of the flag and a string too long for the usual in-place
    // buffers. The size check makes the result depend on that string being intact whenever the
    // predicate is called.
    WaitUntil until{[flag, text = std::string(64, 'x')] { return *flag && text.size() == 64; }};
    co_await until;
    note(log, "until");
    WaitWhile whileSet{[flag, text = std::string(64, 'y')] { return *flag && text.size() == 64; }};
    co_await whileSet;
    note(log, "while");
}

}  // namespace

TEST_F(CoroutineTest, NamedAwaitersWithOwningCapturesReleaseThem) {
    auto flag = std::make_shared<bool>(false);
    host->StartCoroutine(waitOnShared(log, flag));
    // The three steps take one frame each: flag false keeps the first wait, true ends it and
    // begins the second, false ends that one.
    Frames(1);
    EXPECT_TRUE(log.empty());
    *flag = true;
    Frames(1);
    ASSERT_EQ(log.size(), 1u);
    *flag = false;
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    // Only the test's own pointer is left, so the parameter, both awaiters and the scheduler's
    // copies have all been released.
    EXPECT_EQ(flag.use_count(), 1);
}
