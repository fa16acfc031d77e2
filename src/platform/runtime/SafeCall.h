#pragma once

#include <exception>
#include <string>

#include "platform/runtime/Debug.h"

// Runs one piece of user code (a life-cycle call, a delayed call, a callback) so that an
// exception is logged instead of unwinding through the frame driver.
template <class F>
void SafeCall(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(what) + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string(what) + ": unknown exception");
    }
}
