/*
 * Decides whether a button click may run and, if so, runs its action under SafeCall with the
 * control's name as label.
 */
#include "screens/ThreeDClickGuard.h"

#include "platform/runtime/SafeCall.h"
#include "common/CommonUtils.h"
#include "common/Config.h"

bool ThreeDClickGuard::Passes(ClickGuard guard) {
    switch (guard) {
        case ClickGuard::None:
            return true;
        case ClickGuard::ColorPanel:
            return !Config::COLOR_PANEL_IS_SHOW;
        case ClickGuard::FastClick:
            return !CommonUtils::isFastClick();
        case ClickGuard::Guarded:
            // With the panel open this returns before isFastClick, so the ignored click leaves the
            // fast-click time untouched.
            if (Config::COLOR_PANEL_IS_SHOW) return false;
            return !CommonUtils::isFastClick();
    }
    // Reached only by a value outside the enumerators; such a click is refused.
    return false;
}

void ThreeDClickGuard::Run(const std::string& control, ClickGuard guard,
                           const std::function<void()>& action) {
    if (!Passes(guard)) return;
    SafeCall(("click " + control).c_str(), action);
}
