#pragma once

// The source of real time for the runtime: seconds since an arbitrary origin (start-up), never
// decreasing. The app uses RealClock; tests use FakeClock so every timing rule is exact.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};
