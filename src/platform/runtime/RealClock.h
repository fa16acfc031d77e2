#pragma once

#include <chrono>

#include "platform/runtime/Clock.h"

// Monotonic wall time (steady_clock), zero when the clock is made.
class RealClock final : public Clock {
public:
    RealClock();
    double now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};
