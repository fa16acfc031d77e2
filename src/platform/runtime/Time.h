#pragma once

// Frame time, engine-style. `time` and `deltaTime` are sampled once at the start of each frame
// from the runtime's clock and hold still during the frame; between frames `time` follows the clock.
// `realtimeSinceStartup` reads the clock at the moment of the call.
// All values count from the last Runtime::Reset.
class Time {
public:
    // Game time at the start of the current frame, in seconds; between frames, the clock's time.
    static float time();
    static double timeAsDouble();
    // Seconds between the start of the previous frame and the start of this one (0 in the first).
    static float deltaTime();
    static float unscaledTime() { return time(); }
    static float unscaledDeltaTime() { return deltaTime(); }
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Number of frames started so far: 1 during the first Runtime::Frame().
    static int frameCount();

    // A timer whose due time lies within this many seconds after the frame time counts as due, so
    // a delay written as a float literal (0.3f is a hair above 0.3) fires in the frame that reaches it.
    static constexpr double kDueTolerance = 1e-6;

private:
    friend class Runtime;
    static void ResetState(double clockNow);
    static void BeginFrame(double clockNow);
};
