#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Transform.h"

// A component with an enabled flag, the engine's life cycle and main-thread scheduling.
//
// Life cycle (override what you need):
//  - Awake: once, when first active in the hierarchy (at AddComponent on an active object), even
//    when disabled.
//  - OnEnable / OnDisable: whenever "enabled and active in the hierarchy" turns on / off, and
//    OnDisable before OnDestroy.
//  - Start: once, in the first frame's Update phase in which it is active and enabled, before
//    its first Update.
//  - Update, LateUpdate: every frame while active and enabled.
//  - OnDestroy: when destroyed, if Awake ran.
//
// Delayed calls by name: register a method once, then call it later by name:
//     RegisterInvokable("hideWindow", [this] { hideWindow(); });
//     Invoke("hideWindow", 0.3f);
// They fire in the first frame whose time reaches the delay, even while the behaviour is
// disabled or its object inactive, and stop when the behaviour is destroyed.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Makes `method` callable by name through Invoke and InvokeRepeating (replaces an earlier one).
    void RegisterInvokable(const std::string& name, std::function<void()> method);
    bool HasInvokable(const std::string& name) const { return invokables_.count(name) != 0; }

    // Calls the registered method `name` once, `delay` seconds of game time from now (the current
    // frame's time). An unknown name is logged as an error and schedules nothing.
    void Invoke(const std::string& name, float delay);
    // The same with the method given here, scheduled under `name` (for CancelInvoke / IsInvoking).
    void Invoke(const std::string& name, float delay, std::function<void()> method);
    // First call after `delay`, then every `rate` seconds; at most one call per frame (intervals
    // missed by a long frame are skipped, keeping the rhythm). A rate <= 0 is refused with an error.
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> method);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // Runs `routine` now up to its first wait, then steps it once per frame. Refused (logged,
    // empty handle) while the object is inactive or the behaviour is being destroyed. Routines stop
    // when the object is deactivated or the behaviour destroyed, not when it is disabled.
    RoutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    // The registered method, or null (logged) when none has that name.
    const std::function<void()>* FindInvokable(const std::string& name) const;
    void Schedule(const std::string& name, float delay, float rate, std::function<void()> method);
    bool RateIsValid(const std::string& name, float rate) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    std::map<std::string, std::function<void()>, std::less<>> invokables_;
};

// The engine's name for a scripted behaviour.
using MonoBehaviour = Behaviour;
