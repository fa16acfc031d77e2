/*
 * Creates transform tweens and advances them from one shared list. The DO methods all reach start,
 * which lists a new TweenState and returns a Tween sharing it; the target is not changed before
 * Step runs. Step goes through the list in creation order and begins, applies or completes each
 * tween. Ending a tween only marks it finished, and Compact erases it afterwards, because
 * completion callbacks may start or kill tweens while the list is being walked.
 */
#include "platform/runtime/DOTween.h"

#include <memory>
#include <vector>

#include "platform/math/Rotation.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/TweenState.h"

namespace {

struct TweenRunner {
    std::vector<std::shared_ptr<TweenState>> tweens;
    bool stepping = false;

    // Erasing during Step would shift the entries under its index and leave fewer than the count
    // it took at the start, so finished tweens stay listed until Step ends.
    void Compact() {
        if (!stepping) std::erase_if(tweens, [](const auto& t) { return t->finished; });
    }
};

TweenRunner& runner() {
    static TweenRunner r;
    return r;
}

// Fills both end values whatever the kind is; startVector passes an identity rotation and
// startRotation a zero vector for the one that does not apply.
Tween start(Transform& target, TweenState::Kind kind, float duration, const Vector3& toVector,
            const Quaternion& toRotation) {
    auto s = std::make_shared<TweenState>();
    s->target = &target;
    s->targetAddress = &target;
    s->kind = kind;
    s->toVector = toVector;
    // Slerp needs unit quaternions, and callers may pass one that is not normalized.
    s->toRotation = glm::normalize(toRotation);
    s->duration = duration;
    s->startTime = Time::timeAsDouble();
    // The list shares ownership, so the tween keeps running when the caller drops the returned
    // Tween.
    runner().tweens.push_back(s);
    return Tween(s);
}

Tween startVector(Transform& target, TweenState::Kind kind, const Vector3& to, float duration) {
    return start(target, kind, duration, to, Rotation::Identity());
}

Tween startRotation(Transform& target, TweenState::Kind kind, const Quaternion& to, float duration) {
    return start(target, kind, duration, Vector3(0.0f), to);
}

}  // namespace

Tween DOTween::DORotate(Transform& target, const Vector3& eulerDegrees, float duration) {
    return startRotation(target, TweenState::Kind::Rotation, Rotation::EulerToQuaternion(eulerDegrees),
                         duration);
}

Tween DOTween::DORotateQuaternion(Transform& target, const Quaternion& rotation, float duration) {
    return startRotation(target, TweenState::Kind::Rotation, rotation, duration);
}

Tween DOTween::DOLocalRotate(Transform& target, const Vector3& eulerDegrees, float duration) {
    return startRotation(target, TweenState::Kind::LocalRotation, Rotation::EulerToQuaternion(eulerDegrees),
                         duration);
}

Tween DOTween::DOLocalRotateQuaternion(Transform& target, const Quaternion& rotation, float duration) {
    return startRotation(target, TweenState::Kind::LocalRotation, rotation, duration);
}

Tween DOTween::DOMove(Transform& target, const Vector3& position, float duration) {
    return startVector(target, TweenState::Kind::Position, position, duration);
}

Tween DOTween::DOLocalMove(Transform& target, const Vector3& localPosition, float duration) {
    return startVector(target, TweenState::Kind::LocalPosition, localPosition, duration);
}

Tween DOTween::DOScale(Transform& target, const Vector3& localScale, float duration) {
    return startVector(target, TweenState::Kind::LocalScale, localScale, duration);
}

namespace {

template <class Pred>
int killWhere(bool complete, const Pred& pred) {
    // A copy of the list: OnComplete may start or kill tweens.
    const std::vector<std::shared_ptr<TweenState>> tweens = runner().tweens;
    int killed = 0;
    for (const auto& s : tweens) {
        // Tested when the entry's turn comes, so a tween already ended by an earlier callback is
        // neither ended twice nor counted. Tweens started by a callback are not in the copy and
        // survive.
        if (s->finished || !pred(*s)) continue;
        ++killed;
        if (complete) {
            s->Complete();
        } else {
            // Only marked: the target stays at the value it has now.
            s->finished = true;
        }
    }
    // Does nothing when the kill comes from a callback inside Step, whose own Compact then erases
    // the entries.
    runner().Compact();
    return killed;
}

}  // namespace

int DOTween::Kill(const Transform& target, bool complete) {
    return killWhere(complete, [&](const TweenState& s) { return s.Drives(target); });
}

int DOTween::KillAll(bool complete) {
    // Tweens whose target is gone are not counted here; Step drops them.
    return killWhere(complete, [](const TweenState& s) { return s.TargetAlive(); });
}

bool DOTween::IsTweening(const Transform& target) {
    for (const auto& s : runner().tweens) {
        if (!s->finished && s->Drives(target)) return true;
    }
    return false;
}

int DOTween::TotalPlayingTweens() {
    int count = 0;
    for (const auto& s : runner().tweens) {
        // Tweens still waiting in their delay are counted too.
        if (!s->finished && s->TargetAlive()) ++count;
    }
    return count;
}

void DOTween::Step() {
    TweenRunner& r = runner();
    r.stepping = true;
    // Read once, so all tweens in this step are evaluated at the same time.
    const double now = Time::timeAsDouble();
    // Tweens made during this step (from OnComplete) begin in the next frame.
    const std::size_t count = r.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A callback may append to the vector and move its storage. Walking by index and holding
        // an own shared_ptr keep this entry valid through that.
        const std::shared_ptr<TweenState> s = r.tweens[i];
        if (s->finished) continue;
        if (!s->TargetAlive()) {
            s->finished = true;  // target gone: dropped, no OnComplete
            continue;
        }
        const double elapsed = now - s->startTime;
        if (elapsed + Time::kDueTolerance < 0.0) continue;  // still in its delay
        // Done at the first step after the delay, not at creation, so that the start value is the
        // one the target has by then.
        if (!s->begun) s->Begin();
        // A duration of zero or less completes at once, which also keeps the division below from
        // dividing by zero.
        if (s->duration <= 0.0f || elapsed + Time::kDueTolerance >= s->duration) {
            s->Complete();
            continue;
        }
        // With start time 2 and duration 0.5, time 2.2 gives elapsed 0.2 and a fraction of 0.4,
        // which OutQuad eases to 1 - 0.6 * 0.6 = 0.64.
        s->Apply(Evaluate(s->ease, static_cast<float>(elapsed / s->duration)));
    }
    r.stepping = false;
    r.Compact();
}

void DOTween::ResetState() {
    // Drops the tweens without completing them. The flag is cleared as well, since Compact would
    // erase nothing while it stayed set.
    runner().tweens.clear();
    runner().stepping = false;
}
