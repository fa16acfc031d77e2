#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/Clock.h"

// The frame driver of the object world. One runtime per process, reached statically like the
// engine's services; Reset puts it back to a clean state (tests call it in SetUp).
//
// Frame() runs, in this order:
//   1. the input hook (installed by the window or a test),
//   2. Start (where due) and then Update of every active and enabled behaviour,
//   3. routines, then delayed calls that are due,
//   4. tweens,
//   5. LateUpdate,
//   6. deferred destroys,
//   7. a pending scene load.
// The app renders after Frame(). Behaviours added during a frame take part from the next frame.
// An exception thrown by a behaviour, routine, delayed call or callback is logged and the frame
// goes on with the next one.
class Runtime {
public:
    // Destroys every object (OnDisable, OnDestroy), forgets scenes, callbacks, timers, routines and
    // tweens, and restarts time at 0 on `clock` (a RealClock when none is given).
    static void Reset(std::shared_ptr<Clock> clock = nullptr);
    // Destroys every object with their OnDisable / OnDestroy, as when the app quits.
    static void Shutdown();
    static void Frame();
    // Called at the start of every frame, after the frame time is taken.
    static void SetInputHook(std::function<void()> hook);

    static const Clock& clock();
    // How many resets ran. State kept outside the runtime that runs on its time (the UI root's
    // toast and window openings) compares it to end with the time it was started on.
    static std::uint64_t resetCount();
    static bool inFrame();
    // Live objects (GameObjects only), for tests and diagnostics.
    static int objectCount();
    // Moves with every real change of a transform (values or parent) or of an object's activity; the
    // renderer's frame loop draws a new frame only when something it shows changed.
    static std::uint64_t sceneChanges();
};
