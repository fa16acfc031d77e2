/*
 * Stores named bools, reports their changes to one callback, and hands speed-scaled frame time to
 * the hook.
 */
#include "platform/scene/Animator.h"

#include "platform/runtime/SafeCall.h"
#include "platform/runtime/Time.h"

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        it = bools_.emplace(std::string(name), false).first;
    }
    // A new name starts at false, so first setting it to false adds the parameter but calls
    // nothing.
    if (it->second == value) return;
    it->second = value;
    if (!onChanged_) return;
    const std::string key = it->first;
    SafeCall("Animator parameter callback", [&] { onChanged_(key, value); });
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Update() {
    if (frameHook_) frameHook_(*this, Time::deltaTime() * speed_);
}
