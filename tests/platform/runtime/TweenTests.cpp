/*
 * Checks tweens by setting a fake clock to chosen times, running a frame at each and reading the
 * target's transform. A tween reads its start value at its first step, or when its delay is over,
 * and from then on its value follows from the elapsed time and the ease. Where no ease is set, the
 * expected numbers are those of out-quad. Further tests cover the ways a tween ends: by
 * completing, by Kill or by the loss of its target.
 */
#include "RuntimeTestSupport.h"
#include "platform/math/Rotation.h"

namespace {

// Creates its object on construction, so it must be made after any Restart, which clears the
// world. `go` has to stay declared before `t`, since members are initialised in that order and `t`
// reads `go`.
struct Target {
    GameObject* go = GameObject::Create("Target");
    Transform* t = go->transform();
};

}  // namespace

class TweenTest : public RuntimeTest {};

TEST_F(TweenTest, LocalMoveFollowsTheEaseAndEndsExactly) {
    struct Case {
        Ease ease;
        double at;
        float expectedX;  // of a move from 0 to 10 over 0.3 s started at 0
    };
    // At 0.075 s a quarter of the time is over: out-quad gives 1 - 0.75 * 0.75 = 0.4375, so x is
    // 4.375, and in-out-quad gives 2 * 0.25 * 0.25 = 0.125, so x is 1.25. The case at 1.0 s lies
    // past the end and must stop at 10.
    const Case cases[] = {
        {Ease::OutQuad, 0.075, 4.375f},  {Ease::OutQuad, 0.15, 7.5f},     {Ease::OutQuad, 0.225, 9.375f},
        {Ease::OutQuad, 0.3, 10.0f},     {Ease::Linear, 0.15, 5.0f},      {Ease::InQuad, 0.15, 2.5f},
        {Ease::InOutQuad, 0.075, 1.25f}, {Ease::InOutQuad, 0.225, 8.75f}, {Ease::OutQuad, 1.0, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.ease) << " at " << c.at);
        Restart();
        Target target;
        DOTween::DOLocalMove(*target.t, Vector3(10, 0, 0), 0.3f).SetEase(c.ease);
        // Jumps to the time in a single frame, so the result must come from the clock and not from
        // a number of small steps.
        FrameAt(c.at);
        EXPECT_NEAR(target.t->localPosition().x, c.expectedX, 1e-4f);
    }
}

TEST_F(TweenTest, EveryKindLandsExactlyOnTargetAndCompletesOnce) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        // Local kinds are compared exactly, as the last step must write the target itself. World
        // kinds pass through the parent's inverse and are allowed a small error.
        std::function<void(const Transform&)> check;
    };
    const Quaternion yaw = Rotation::Euler(20, 135, 0);
    const Case cases[] = {
        {"local move", [](Transform& t) { return DOTween::DOLocalMove(t, Vector3(0.1f, -3.7f, 9), 0.7f); },
         [](const Transform& t) { EXPECT_EQ(t.localPosition(), Vector3(0.1f, -3.7f, 9)); }},
        {"scale", [](Transform& t) { return DOTween::DOScale(t, Vector3(21, 21, 21), 0.5f); },
         [](const Transform& t) { EXPECT_EQ(t.localScale(), Vector3(21)); }},
        {"local rotation", [&](Transform& t) { return DOTween::DOLocalRotateQuaternion(t, yaw, 0.3f); },
         [&](const Transform& t) { EXPECT_EQ(t.localRotation(), glm::normalize(yaw)); }},
        {"world move under a parent", [](Transform& t) { return DOTween::DOMove(t, Vector3(4, 5, 6), 0.3f); },
         [](const Transform& t) { EXPECT_NEAR(glm::distance(t.position(), Vector3(4, 5, 6)), 0.0f, 1e-5f); }},
        {"world rotation under a parent",
         [](Transform& t) { return DOTween::DORotate(t, Vector3(30, 0, 0), 0.3f); },
         [](const Transform& t) {
             EXPECT_LT(Rotation::Angle(t.rotation(), Rotation::Euler(30, 0, 0)), 0.01f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
        parent->transform()->SetLocalPosition(Vector3(1, 1, 1));
        Target target;
        // Keeps the local values, so the target really sits at the turned and moved parent. World
        // and local results then differ, and mixing them up would be noticed.
        target.t->SetParent(parent->transform(), false);
        int completed = 0;
        Tween tween = c.start(*target.t).OnComplete([&] { ++completed; });
        // 60 frames a second; the durations are no multiple of a frame.
        for (int frame = 1; frame <= 60; ++frame) FrameAt(frame / 60.0);
        c.check(*target.t);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
    }
}

TEST_F(TweenTest, RotationTakesTheShorterWay) {
    Target target;
    target.t->SetLocalEulerAngles(Vector3(0, 350, 0));
    DOTween::DOLocalRotate(*target.t, Vector3(0, 10, 0), 0.3f);
    FrameAt(0.15);  // out-quad at half time: three quarters of the 20 degrees
    // 350 + 15 = 365, which reads as 5. The long way round would be 340 degrees back and would
    // show 95 here.
    EXPECT_NEAR(target.t->localEulerAngles().y, 5.0f, 1e-3f);
    FrameAt(0.3);
    EXPECT_NEAR(target.t->localEulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TweenTest, StartsFromTheValueAtItsFirstStep) {
    // Made during Update: its first step is in the same frame and shows the start value.
    Target target;
    Recorder* r = target.go->AddComponent<Recorder>(log, "r");
    r->onUpdate = [&target](Recorder&) {
        // Frame 1 is the one at 0.0, so the tween is made in the frame at 1.0, after the target
        // was moved to y = 4.
        if (Time::frameCount() == 2) DOTween::DOLocalMove(*target.t, Vector3(0, 8, 0), 0.5f);
    };
    FrameAt(0.0);
    target.t->SetLocalPosition(Vector3(0, 4, 0));
    FrameAt(1.0);
    EXPECT_EQ(target.t->localPosition(), Vector3(0, 4, 0));
    FrameAt(1.25);
    // 0.25 s is half of the duration, where out-quad has covered three quarters of the way from 4
    // to 8, giving 7.
    EXPECT_NEAR(target.t->localPosition().y, 4.0f + 4.0f * 0.75f, 1e-4f);
}

TEST_F(TweenTest, LaterTweensOnOneTargetStartWhereEarlierOnesLeftIt) {
    // The second tween takes its start in the same step, after the first has moved the target:
    // the first goes 0 -> 5, the second then 5 -> halfway to -10.
    Target target;
    DOTween::DOLocalMove(*target.t, Vector3(10, 0, 0), 0.3f).SetEase(Ease::Linear);
    DOTween::DOLocalMove(*target.t, Vector3(-10, 0, 0), 0.3f).SetEase(Ease::Linear);
    FrameAt(0.15);
    // The second tween covers half of the way from 5 to -10: 5 - 7.5 = -2.5.
    EXPECT_NEAR(target.t->localPosition().x, -2.5f, 1e-4f);
    FrameAt(0.3);
    EXPECT_EQ(target.t->localPosition().x, -10.0f);
}

TEST_F(TweenTest, KillStopsOnlyThatTargetsTweens) {
    Target a, b;
    int completed = 0;
    DOTween::DOLocalMove(*a.t, Vector3(10, 0, 0), 0.3f).OnComplete([&] { ++completed; });
    DOTween::DOScale(*a.t, Vector3(3), 0.3f).OnComplete([&] { ++completed; });
    DOTween::DOLocalMove(*b.t, Vector3(10, 0, 0), 0.3f);
    FrameAt(0.15);
    // Returns how many tweens it stopped: the move and the scale of `a`. Without the complete flag
    // the target stays where it is and OnComplete is not called.
    EXPECT_EQ(DOTween::Kill(*a.t), 2);
    const Vector3 stoppedAt = a.t->localPosition();
    FrameAt(0.3);
    EXPECT_EQ(a.t->localPosition(), stoppedAt);
    // Half time in out-quad is three quarters of the way, so `a` stays at 7.5 while `b` goes on to
    // 10.
    EXPECT_NEAR(stoppedAt.x, 7.5f, 1e-4f);
    EXPECT_EQ(b.t->localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(DOTween::IsTweening(*a.t));
    EXPECT_EQ(DOTween::Kill(*a.t), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    Target target;
    int completed = 0;
    Tween tween = DOTween::DOLocalMove(*target.t, Vector3(2, 0, 0), 1.0f).OnComplete([&] { ++completed; });
    FrameAt(0.1);
    // With `true` the target is set to its end value and OnComplete runs within this call, not in
    // the next frame.
    EXPECT_EQ(DOTween::Kill(*target.t, true), 1);
    EXPECT_EQ(target.t->localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(completed, 1);
    tween.Kill(true);  // already over: nothing happens
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweenOnADestroyedTargetIsDropped) {
    Target target;
    int completed = 0;
    Tween tween = DOTween::DOLocalMove(*target.t, Vector3(2, 0, 0), 0.3f).OnComplete([&] { ++completed; });
    FrameAt(0.1);
    Object::Destroy(target.go);
    // The object is destroyed at the end of this frame. The frame at 0.5 lies past the tween's end
    // and shows that the dropped tween does not complete late.
    FrameAt(0.2);
    FrameAt(0.5);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
    tween.SetEase(Ease::Linear).Kill();  // a handle outliving its tween stays safe
}

TEST_F(TweenTest, OnCompleteMayStartTheNextTween) {
    Target target;
    DOTween::DOLocalMove(*target.t, Vector3(1, 0, 0), 0.3f).OnComplete([&target] {
        // Started from inside the completion at 0.3 s, so at 0.45 s half of its own 0.3 s is over
        // and y is 0.5.
        DOTween::DOLocalMove(*target.t, Vector3(1, 1, 0), 0.3f).SetEase(Ease::Linear);
    });
    FrameAt(0.3);
    EXPECT_EQ(target.t->localPosition(), Vector3(1, 0, 0));
    FrameAt(0.45);
    EXPECT_NEAR(target.t->localPosition().y, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayedTweenTakesItsStartWhenTheDelayIsOver) {
    Target target;
    DOTween::DOLocalMove(*target.t, Vector3(10, 0, 0), 0.3f).SetEase(Ease::Linear).SetDelay(0.5f);
    FrameAt(0.4);
    EXPECT_EQ(target.t->localPosition().x, 0.0f);
    // Moved during the delay, so the tween must start from 2 and not from the 0 it had when it was
    // made. At 0.65 s it is halfway, 2 + 8 / 2 = 6, and it ends at 0.5 + 0.3 = 0.8 s.
    target.t->SetLocalPosition(Vector3(2, 0, 0));
    FrameAt(0.5);
    EXPECT_EQ(target.t->localPosition().x, 2.0f);
    FrameAt(0.65);
    EXPECT_NEAR(target.t->localPosition().x, 6.0f, 1e-4f);
    FrameAt(0.8);
    EXPECT_EQ(target.t->localPosition().x, 10.0f);
}
