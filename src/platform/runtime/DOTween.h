#pragma once

#include "platform/math/MathTypes.h"
#include "platform/runtime/Tween.h"

class Transform;

// Tweens of transforms, stepped once per frame after the routines. A tween starts from the
// target's value at its first step (the frame it was made in, when made during Update, or the
// first frame after its delay) and runs
// on game time: at time start + d * t the value is start + (end - start) * ease(t), and at the
// end exactly the end value. The default ease is OutQuad (1 - (1 - t)^2). Rotations go the
// shorter way (quaternion slerp). Several tweens may drive one target; later ones are applied
// after earlier ones in a frame. A tween whose target is destroyed is dropped without OnComplete.
class DOTween {
public:
    // World rotation to Euler angles (degrees) or to a quaternion.
    static Tween DORotate(Transform& target, const Vector3& eulerDegrees, float duration);
    static Tween DORotateQuaternion(Transform& target, const Quaternion& rotation, float duration);
    static Tween DOLocalRotate(Transform& target, const Vector3& eulerDegrees, float duration);
    static Tween DOLocalRotateQuaternion(Transform& target, const Quaternion& rotation, float duration);
    static Tween DOMove(Transform& target, const Vector3& position, float duration);
    static Tween DOLocalMove(Transform& target, const Vector3& localPosition, float duration);
    static Tween DOScale(Transform& target, const Vector3& localScale, float duration);

    // Kills every tween of `target` (with complete: each jumps to its end and calls OnComplete).
    // Returns how many were killed.
    static int Kill(const Transform& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Transform& target);
    static int TotalPlayingTweens();

private:
    friend class Runtime;
    static void Step();
    static void ResetState();
};
