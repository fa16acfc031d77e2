/*
 * Each public log call ends up in emit with a type and a debug flag; emit prints to stderr as the
 * settings allow, then passes the message to the callbacks. Settings, callbacks and the handle
 * counter share one static state, built on first use and kept without a lock, so calls belong on
 * one thread.
 */
#include "platform/runtime/Debug.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct LogState {
    std::vector<std::pair<int, Debug::Callback>> callbacks;
    int nextHandle = 1;
    bool stderrEnabled = true;
    bool verbose = false;
    // True while callbacks run: a message logged from inside a callback goes to stderr only,
    // so a callback that logs cannot recurse without end.
    bool dispatching = false;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefixFor(LogType type) {
    switch (type) {
        case LogType::Log:
            return "[Log] ";
        case LogType::Warning:
            return "[Warning] ";
        case LogType::Error:
            return "[Error] ";
        case LogType::Exception:
            return "[Exception] ";
    }
    return "";
}

void emit(std::string_view message, LogType type, bool debug = false) {
    LogState& s = state();
    if (s.stderrEnabled && (!debug || s.verbose)) {
        const char* prefix = debug ? "[Debug] " : prefixFor(type);
        // The length goes in explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    if (s.dispatching) return;
    // Clears the flag on every way out. Without it, one throwing callback would leave dispatching
    // set and later messages would stop at stderr.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(s.dispatching);
    const std::string text(message);
    // Callbacks always receive an empty stack trace.
    const std::string stackTrace;
    // A copy, so a callback may add or remove callbacks while this message is dispatched.
    const auto callbacks = s.callbacks;
    for (const auto& entry : callbacks) entry.second(text, stackTrace, type);
}

}  // namespace

void Debug::Log(std::string_view message) {
    emit(message, LogType::Log);
}
void Debug::LogDebug(std::string_view message) {
    emit(message, LogType::Log, true);
}
void Debug::LogWarning(std::string_view message) {
    emit(message, LogType::Warning);
}
void Debug::LogError(std::string_view message) {
    emit(message, LogType::Error);
}
void Debug::LogException(const std::exception& e) {
    emit(e.what(), LogType::Exception);
}
void Debug::LogException(std::string_view message) {
    emit(message, LogType::Exception);
}

void Debug::SetVerbose(bool verbose) {
    state().verbose = verbose;
}

bool Debug::verbose() {
    return state().verbose;
}

int Debug::AddLogCallback(Callback callback) {
    LogState& s = state();
    // Handles count up and are not reused, so a stale one cannot remove a later callback.
    const int handle = s.nextHandle++;
    s.callbacks.emplace_back(handle, std::move(callback));
    return handle;
}

void Debug::RemoveLogCallback(int handle) {
    auto& callbacks = state().callbacks;
    // An unknown handle removes nothing. A callback removed during a dispatch may still get the
    // current message, since emit walks its own copy.
    std::erase_if(callbacks, [handle](const auto& entry) { return entry.first == handle; });
}

void Debug::SetStderrEnabled(bool enabled) {
    state().stderrEnabled = enabled;
}
