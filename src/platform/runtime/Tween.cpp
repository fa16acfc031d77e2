/*
 * Moves a transform from a captured start value to an end value, and lets a handle adjust or stop
 * that movement. The handle holds only a weak pointer, so once the state is gone its calls find
 * nothing to act on. Begin has to run before a partial Apply, because the blend starts from the
 * value Begin captured. The finished flag ends a tween, whether it completed or was killed.
 */
#include "platform/runtime/Tween.h"

#include "platform/math/Rotation.h"
#include "platform/runtime/SafeCall.h"
#include "platform/runtime/TweenState.h"

// A transform marked for destruction still exists until the World flushes, but already counts as
// dead here.
bool TweenState::TargetAlive() const {
    const Transform* t = target.get();
    return t && !t->isDestroying();
}

void TweenState::Begin() {
    begun = true;
    // The pointer is used unchecked, so callers must make sure the target is alive first.
    Transform* t = target.get();
    switch (kind) {
        case Kind::Rotation:
            fromRotation = t->rotation();
            break;
        case Kind::LocalRotation:
            fromRotation = t->localRotation();
            break;
        case Kind::Position:
            fromVector = t->position();
            break;
        case Kind::LocalPosition:
            fromVector = t->localPosition();
            break;
        case Kind::LocalScale:
            fromVector = t->localScale();
            break;
    }
}

void TweenState::Apply(float e) {
    Transform* t = target.get();
    // The end value is assigned directly because the blend could miss it by rounding. Below 1 it
    // is linear in e: from 2 to 10 at 0.25 gives 4.
    const bool end = e >= 1.0f;
    const Vector3 v = end ? toVector : fromVector + (toVector - fromVector) * e;
    switch (kind) {
        case Kind::Rotation:
            t->SetRotation(end ? toRotation : Rotation::Slerp(fromRotation, toRotation, e));
            break;
        case Kind::LocalRotation:
            t->SetLocalRotation(end ? toRotation : Rotation::Slerp(fromRotation, toRotation, e));
            break;
        case Kind::Position:
            t->SetPosition(v);
            break;
        case Kind::LocalPosition:
            t->SetLocalPosition(v);
            break;
        case Kind::LocalScale:
            t->SetLocalScale(v);
            break;
    }
}

void TweenState::Complete() {
    if (finished) return;
    // Set before the callback runs, so a Kill or Complete made from inside it returns at once.
    finished = true;
    // With the target gone the tween still ends, but OnComplete is not called.
    if (!TargetAlive()) return;
    if (!begun) Begin();
    Apply(1.0f);
    // A copy: the callback may give this tween a new OnComplete.
    if (auto callback = onComplete) SafeCall("tween OnComplete", callback);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto s = state_.lock();
    // Delays add up: 0.2 and then 0.3 wait 0.5 seconds. Once the start value has been taken, a
    // delay is ignored, as are zero and negative ones.
    if (s && !s->begun && seconds > 0.0f) s->startTime += seconds;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto s = state_.lock()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // The locked pointer also keeps the state alive while Complete runs the callback, even if its
    // owner lets go of it meanwhile.
    auto s = state_.lock();
    if (!s || s->finished) return;
    if (complete) {
        s->Complete();
    } else {
        s->finished = true;
    }
}

bool Tween::IsActive() const {
    auto s = state_.lock();
    return s && !s->finished && s->TargetAlive();
}
