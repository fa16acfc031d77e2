/*
 * Measures seconds since construction on steady_clock, unaffected by changes of system time.
 */
#include "platform/runtime/RealClock.h"

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}
