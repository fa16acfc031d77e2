#include "platform/runtime/Time.h"

#include "platform/runtime/Runtime.h"

namespace {

struct TimeState {
    double startClock = 0.0;
    double lastFrameClock = 0.0;
    double time = 0.0;
    double deltaTime = 0.0;
    int frameCount = 0;
};

TimeState& state() {
    static TimeState s;
    return s;
}

}  // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    // Between frames (a window event, a dialog's answer) the time is the clock's, so a toast, tween
    // or delayed call started there counts from now and not from a frame that ran long ago.
    const TimeState& s = state();
    if (Runtime::inFrame()) return s.time;
    const double now = Runtime::clock().now() - s.startClock;
    return now > s.time ? now : s.time;
}
float Time::deltaTime() {
    return static_cast<float>(state().deltaTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
    return Runtime::clock().now() - state().startClock;
}
int Time::frameCount() {
    return state().frameCount;
}

void Time::ResetState(double clockNow) {
    state() = TimeState{clockNow, clockNow, 0.0, 0.0, 0};
}

void Time::BeginFrame(double clockNow) {
    TimeState& s = state();
    // A clock that steps back (it must not) would give negative frame times; hold time still instead.
    const double now = clockNow < s.lastFrameClock ? s.lastFrameClock : clockNow;
    s.deltaTime = s.frameCount == 0 ? now - s.startClock : now - s.lastFrameClock;
    s.lastFrameClock = now;
    s.time = now - s.startClock;
    ++s.frameCount;
}
