#pragma once

#include <functional>
#include <string>

// How a button of an editor screen filters its clicks.
enum class ClickGuard {
    None,        // always runs
    ColorPanel,  // ignored while the colour selector panel is open
    FastClick,   // ignored within 300 ms of the previous fast-click test
    Guarded      // both: the panel first, then the fast-click test
};

// One row of a screen's button table: the control's name, its guard and what it does.
template <class Logic>
struct ButtonAction {
    const char* name;
    ClickGuard guard;
    void (Logic::*action)();
};

class ThreeDClickGuard {
public:
    ThreeDClickGuard() = delete;
    // True when a click with that guard goes through now. The fast-click test records the time of
    // every click it looks at, so it is asked only when the panel lets the click through.
    static bool Passes(ClickGuard guard);
    // Runs `action` when the guard lets the click through; an exception ends the action and is
    // logged, as a failed file write must not unwind through the UI toolkit.
    static void Run(const std::string& control, ClickGuard guard, const std::function<void()>& action);
};
