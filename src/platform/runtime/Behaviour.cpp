/*
 * Turns a behaviour's requests for enabling, delayed calls and coroutines into calls on the World,
 * passing the behaviour's own pointer as the key for later cancelling and querying. The behaviour
 * itself holds only its table of named methods; pending calls and started routines are handed to
 * the World. Both forms of Invoke end in Schedule, the named ones after a look-up, and repeating
 * calls must pass RateIsValid first.
 */
#include "platform/runtime/Behaviour.h"

#include <algorithm>

#include "platform/runtime/Debug.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

void Behaviour::SetEnabled(bool enabled) {
    World::Get().SetBehaviourEnabled(this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::RegisterInvokable(const std::string& name, std::function<void()> method) {
    invokables_[name] = std::move(method);
}

// The pointer refers to the map entry itself. Callers copy the function into Schedule's by-value
// parameter at once, so registering the name again later does not change a call that is already
// pending.
const std::function<void()>* Behaviour::FindInvokable(const std::string& name) const {
    const auto found = invokables_.find(name);
    if (found != invokables_.end()) return &found->second;
    Debug::LogError("Invoke: no method named \"" + name + "\" is registered on \"" + this->name() + "\"");
    return nullptr;
}

bool Behaviour::RateIsValid(const std::string& name, float rate) const {
    // NaN fails this comparison too and is refused. Zero must not get through, because it is the
    // rate Invoke passes for a single call.
    if (rate > 0.0f) return true;
    Debug::LogError("InvokeRepeating: the rate of \"" + name + "\" on \"" + this->name() +
                    "\" must be above 0");
    return false;
}

void Behaviour::Schedule(const std::string& name, float delay, float rate, std::function<void()> method) {
    if (!method) {
        Debug::LogError("Invoke: no method given for \"" + name + "\" on \"" + this->name() + "\"");
        return;
    }
    if (isDestroying()) return;
    // A negative delay counts as zero: at game time 10, a delay of 0.5 is due at 10.5 and a delay
    // of -1 at 10.
    const double due = Time::timeAsDouble() + std::max(0.0f, delay);
    World::Get().invokes().Schedule(this, name, due, rate, std::move(method));
}

void Behaviour::Invoke(const std::string& name, float delay) {
    if (const auto* method = FindInvokable(name)) Schedule(name, delay, 0.0f, *method);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> method) {
    Schedule(name, delay, 0.0f, std::move(method));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate) {
    // Checked before the look-up, so a bad rate with an unknown name logs only the rate error.
    if (!RateIsValid(name, rate)) return;
    if (const auto* method = FindInvokable(name)) Schedule(name, delay, rate, *method);
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> method) {
    if (RateIsValid(name, rate)) Schedule(name, delay, rate, std::move(method));
}

void Behaviour::CancelInvoke() {
    // A null name stands for all calls of this behaviour; the overload taking a name passes its
    // address to pick out one. IsInvoking follows the same convention.
    World::Get().invokes().Cancel(this, nullptr);
}

void Behaviour::CancelInvoke(const std::string& name) {
    World::Get().invokes().Cancel(this, &name);
}

bool Behaviour::IsInvoking() const {
    return World::Get().invokes().IsInvoking(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return World::Get().invokes().IsInvoking(this, &name);
}

RoutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!routine.valid()) return {};
    // The enabled flag is not tested, so a disabled behaviour on an active object can start
    // routines. A refused routine is destroyed with the parameter, and none of its body has run
    // because a Coroutine starts suspended.
    if (isDestroying() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning("StartCoroutine: \"" + name() +
                          "\" is inactive or being destroyed; the routine does not run");
        return {};
    }
    // The frame's ownership moves into the World's routine list; the handle carries only an id.
    return RoutineHandle(World::Get().routines().Start(this, std::move(routine)));
}

void Behaviour::StopCoroutine(RoutineHandle routine) {
    if (routine) World::Get().routines().Stop(routine.id());
}

void Behaviour::StopAllCoroutines() {
    World::Get().routines().StopAll(this);
}
