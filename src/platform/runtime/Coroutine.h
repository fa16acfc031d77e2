#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

// A routine that the runtime steps once per frame, written as a C++20 coroutine:
//
//     Coroutine Fade() {
//         co_await WaitForSeconds{0.3f};
//         WaitUntil finished{[request] { return request->done(); }};
//         co_await finished;
//         co_await Other();          // runs Other() to its end, then continues here
//     }
//     behaviour->StartCoroutine(Fade());
//
// g++ 12 destroys a non-trivial temporary of a co_await expression twice: a predicate whose
// captures own memory (a shared_ptr, a string) must be a named awaiter, as above, never
// `co_await WaitUntil{[request] {...}}`. Capturing only pointers and references is safe either way.
//
// Write routines as functions or member functions. A lambda routine should capture nothing and take
// what it needs as parameters: captures live in the lambda object, which is gone after the call,
// while parameters are copied into the routine's frame.
//
// StartCoroutine runs the body at once up to its first wait. Every wait then suspends at least
// until the routine step of the next frame (the "routines" phase, after Update). An exception
// leaving a routine is logged and ends that routine only.
class Coroutine {
public:
    struct promise_type {
        // The innermost running step is found by following `child` from the outermost routine.
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> continuation;
        // Set by the awaited wait; the routine resumes once it returns true.
        std::function<bool()> ready;
        int waitFrame = 0;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                if (next) return next;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // co_await on a Coroutine runs it as a nested step of the awaiting routine: it starts at once
    // and the awaiting routine continues right after it ends; its exception reaches the awaiter.
    struct NestedAwaiter {
        Handle inner;
        Handle outer;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume();
    };
    NestedAwaiter operator co_await() & noexcept { return {handle_, {}}; }
    NestedAwaiter operator co_await() && noexcept { return {handle_, {}}; }

private:
    explicit Coroutine(Handle h) : handle_(h) {}
    Handle handle_;
};

// A routine started on a behaviour; an empty handle when StartCoroutine refused to start it.
// co_await on a handle waits until that routine has ended (or been stopped); at once when it has.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // True while the routine is running (started and neither finished nor stopped).
    bool IsRunning() const;

    struct Awaiter {
        std::uint64_t id;
        bool await_ready() const;
        void await_suspend(Coroutine::Handle awaiting) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return {id_}; }

private:
    std::uint64_t id_ = 0;
};

namespace routine_detail {
// Puts the awaiting routine to sleep until `ready` holds, checked from the next frame on.
void Suspend(Coroutine::Handle awaiting, std::function<bool()> ready);
}  // namespace routine_detail

// Resumes in the next frame's routine step.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of game time (Time::time) have passed since the wait began.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of real time (Time::realtimeSinceStartup) have passed.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine step in which `predicate` returns true.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine step in which `predicate` returns false.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};
