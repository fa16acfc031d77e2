#pragma once

#include "platform/runtime/Clock.h"

// A clock that only moves when told to: tests set or advance it between frames.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double start = 0.0) : now_(start) {}
    double now() const override { return now_; }

    void Set(double seconds) { now_ = seconds < now_ ? now_ : seconds; }
    void Advance(double seconds) { now_ += seconds > 0.0 ? seconds : 0.0; }

private:
    double now_;
};
