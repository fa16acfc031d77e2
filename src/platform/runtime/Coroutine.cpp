/*
 * Puts routines to sleep and links nested ones. The frame, time, condition and handle waits all go
 * through Suspend, which records a test and the current frame number in the awaiting routine's
 * promise and resumes nothing itself. A nested Coroutine instead starts at once, tied to its
 * awaiter by child and continuation.
 */
#include "platform/runtime/Coroutine.h"

#include <utility>

#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        // The old frame must be destroyed before its handle is overwritten, or it would leak.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
    outer = awaiting;
    awaiting.promise().child = inner;
    inner.promise().continuation = awaiting;
    // Returning the handle transfers control straight into the nested routine; its FinalAwaiter
    // later returns to the awaiter through continuation.
    return inner;
}

void Coroutine::NestedAwaiter::await_resume() {
    // Outer is still null when await_ready skipped the suspension. Clearing child makes the
    // awaiter the innermost step again, and the exchange takes the error out so that it is
    // rethrown only once.
    if (outer) outer.promise().child = nullptr;
    if (inner && inner.promise().error) std::rethrow_exception(std::exchange(inner.promise().error, nullptr));
}

bool RoutineHandle::IsRunning() const {
    return id_ != 0 && World::Get().routines().IsRunning(id_);
}

bool RoutineHandle::Awaiter::await_ready() const {
    return !RoutineHandle(id).IsRunning();
}

void RoutineHandle::Awaiter::await_suspend(Coroutine::Handle awaiting) const {
    const std::uint64_t waitedFor = id;
    routine_detail::Suspend(awaiting, [waitedFor] { return !RoutineHandle(waitedFor).IsRunning(); });
}

void routine_detail::Suspend(Coroutine::Handle awaiting, std::function<bool()> ready) {
    awaiting.promise().ready = std::move(ready);
    awaiting.promise().waitFrame = Time::frameCount();
}

void WaitForFrame::await_suspend(Coroutine::Handle h) const {
    // An empty test means there is no condition beyond the change of frame.
    routine_detail::Suspend(h, {});
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    // The deadline is fixed when the wait begins: 0.5 seconds awaited at time 2 are due at 2.5.
    // The tolerance accepts a frame whose time falls a rounding error short.
    const double due = Time::timeAsDouble() + seconds;
    routine_detail::Suspend(h, [due] { return Time::timeAsDouble() + Time::kDueTolerance >= due; });
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    const double due = Time::realtimeSinceStartupAsDouble() + seconds;
    routine_detail::Suspend(
        h, [due] { return Time::realtimeSinceStartupAsDouble() + Time::kDueTolerance >= due; });
}

void WaitUntil::await_suspend(Coroutine::Handle h) const {
    routine_detail::Suspend(h, predicate);
}

void WaitWhile::await_suspend(Coroutine::Handle h) const {
    // A missing predicate ends the wait instead of throwing when called.
    routine_detail::Suspend(h, [p = predicate] { return !p || !p(); });
}
