/*
 * Gives each object a unique id and a life token, and leaves destruction and keeping across scenes
 * to the World.
 */
#include "platform/runtime/Object.h"

#include "platform/runtime/ObjectRef.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace {
std::uint64_t nextInstanceId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : id_(nextInstanceId()), alive_(std::make_shared<char>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* obj) {
    World::Get().RequestDestroy(obj);
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj || obj->isDestroying()) return;
    if (delay <= 0.0f) {
        Destroy(obj);
        return;
    }
    // The target may be gone before the delay ends; a weak reference then makes the call do
    // nothing.
    ObjectRef<Object> target(obj);
    // Rate 0 makes it fire once.
    World::Get().invokes().Schedule(nullptr, "Destroy", Time::timeAsDouble() + delay, 0.0, [target] {
        if (Object* o = target.get()) Destroy(o);
    });
}

void Object::DontDestroyOnLoad(Object* obj) {
    World::Get().MarkDontDestroyOnLoad(obj);
}
