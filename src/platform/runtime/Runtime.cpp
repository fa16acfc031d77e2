/*
 * Drives one frame at a time over the World, routines, delayed calls, tweens and scene loads, and
 * resets or shuts them down between frames. The inFrame flag keeps Frame, Reset and Shutdown from
 * running inside a frame; such a call logs an error and changes nothing.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/DOTween.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/RealClock.h"
#include "platform/runtime/SafeCall.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace {

struct RuntimeState {
    std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    std::function<void()> inputHook;
    bool inFrame = false;
    std::uint64_t resets = 0;
};

RuntimeState& state() {
    static RuntimeState s;
    return s;
}

}  // namespace

void Runtime::Reset(std::shared_ptr<Clock> clock) {
    RuntimeState& s = state();
    if (s.inFrame) {
        Debug::LogError("Runtime::Reset cannot run inside a frame");
        return;
    }
    World& world = World::Get();
    // Objects go first, so calls or routines that their OnDisable or OnDestroy start are dropped
    // by the clears that follow.
    world.DestroyEverything();
    world.invokes().Clear();
    world.routines().Clear();
    world.SetActiveSceneName({});
    DOTween::ResetState();
    SceneManager::ResetState();
    s.inputHook = nullptr;
    s.clock = clock ? std::move(clock) : std::make_shared<RealClock>();
    // Time takes the clock's current reading as its base, because a supplied clock need not stand
    // at zero.
    Time::ResetState(s.clock->now());
    ++s.resets;
}

// Unlike Reset, this leaves the clock, input hook, registered scenes and reset count as they are.
void Runtime::Shutdown() {
    if (state().inFrame) {
        Debug::LogError("Runtime::Shutdown cannot run inside a frame");
        return;
    }
    World& world = World::Get();
    world.DestroyEverything();
    world.invokes().Clear();
    world.routines().Clear();
    DOTween::ResetState();
}

void Runtime::Frame() {
    RuntimeState& s = state();
    if (s.inFrame) {
        Debug::LogError("Runtime::Frame cannot run inside a frame");
        return;
    }
    s.inFrame = true;
    Time::BeginFrame(s.clock->now());
    // An exception escaping from here would leave inFrame set and block every later frame.
    if (s.inputHook) SafeCall("input hook", s.inputHook);
    World& world = World::Get();
    world.RunStartAndUpdate();
    world.routines().Step();
    world.invokes().RunDue(Time::timeAsDouble());
    DOTween::Step();
    world.RunLateUpdate();
    world.FlushDestroys();
    // Comes last, so the old scene is replaced only after this frame's steps are done with its
    // objects.
    SceneManager::LoadPending();
    s.inFrame = false;
}

void Runtime::SetInputHook(std::function<void()> hook) {
    state().inputHook = std::move(hook);
}

const Clock& Runtime::clock() {
    // Reset may replace the clock, so the reference should not be kept across one.
    return *state().clock;
}

std::uint64_t Runtime::resetCount() {
    return state().resets;
}

bool Runtime::inFrame() {
    return state().inFrame;
}

int Runtime::objectCount() {
    return World::Get().objectCount();
}

std::uint64_t Runtime::sceneChanges() {
    return World::Get().sceneChanges();
}
