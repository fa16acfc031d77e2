#pragma once

#include <functional>

#include "platform/math/MathTypes.h"
#include "platform/runtime/Ease.h"
#include "platform/runtime/ObjectRef.h"
#include "platform/runtime/Transform.h"

// One running tween of a transform. Internal to the tween runner (DOTween.cpp) and Tween.
struct TweenState {
    enum class Kind { Rotation, LocalRotation, Position, LocalPosition, LocalScale };

    ObjectRef<Transform> target;
    const Transform* targetAddress = nullptr;  // for Kill(target); compared only while target is alive
    Kind kind = Kind::LocalPosition;
    Vector3 fromVector{0.0f};
    Vector3 toVector{0.0f};
    Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float duration = 0.0f;
    double startTime = 0.0;
    bool begun = false;
    bool finished = false;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;

    bool TargetAlive() const;
    bool Drives(const Transform& t) const { return TargetAlive() && targetAddress == &t; }
    // Takes the start value from the target (at the first step).
    void Begin();
    // Puts the target at eased progress e (exactly the end value at e >= 1).
    void Apply(float e);
    // Jumps to the end, marks finished and calls OnComplete.
    void Complete();
};
