#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/Behaviour.h"

// An animation controller reduced to what the views need: named bool parameters, a callback when
// one changes, and a per-frame hook in which the owner moves the limbs from the parameters. The
// hook runs in the Update phase while the animator is enabled on an active object, with the
// frame time scaled by `speed`.
class Animator final : public Behaviour {
public:
    using ParameterChanged = std::function<void(const std::string& name, bool value)>;
    using FrameHook = std::function<void(Animator& animator, float deltaTime)>;

    // Unknown parameters read false. Setting a parameter to the value it has calls nothing.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return bools_.find(name) != bools_.end(); }
    const std::map<std::string, bool, std::less<>>& parameters() const { return bools_; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetOnParameterChanged(ParameterChanged callback) { onChanged_ = std::move(callback); }
    void SetFrameHook(FrameHook hook) { frameHook_ = std::move(hook); }

protected:
    void Update() override;

private:
    std::map<std::string, bool, std::less<>> bools_;
    float speed_ = 1.0f;
    ParameterChanged onChanged_;
    FrameHook frameHook_;
};
