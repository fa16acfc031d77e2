#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Ease.h"

struct TweenState;

// A handle to a running tween (see DOTween). Chain settings right after creating it:
//     DOTween::DOLocalMove(*t, target, 0.3f).SetEase(Ease::OutQuad).OnComplete([] { ... });
// The handle stays safe to use after the tween ended or was killed: calls then do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    // Waits `seconds` of game time before it starts (and takes its start value then).
    Tween& SetDelay(float seconds);
    // Called once, right after the tween has put its target on the end value.
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is; with complete, jumps to the end value and calls OnComplete.
    void Kill(bool complete = false);
    // Running: neither complete nor killed nor dropped with its target.
    bool IsActive() const;

private:
    std::weak_ptr<TweenState> state_;
};
