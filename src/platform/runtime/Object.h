#pragma once

#include <cstdint>
#include <memory>

// Base of everything in the object world: GameObjects and their Components. The runtime owns
// every object. Plain pointers stay valid until the object is destroyed at the end of a frame;
// ObjectRef<T> (ObjectRef.h) turns null once it is gone.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t GetInstanceID() const { return id_; }
    // True once Destroy was asked for; the object itself lives until the end of the frame.
    bool isDestroying() const { return destroying_; }
    // Expires when the object is deleted (what ObjectRef watches).
    std::weak_ptr<const void> aliveToken() const { return alive_; }

    // Destroys a GameObject (with its children and components) or a single Component at the end of
    // the current frame: OnDisable and OnDestroy run then, and its delayed calls, routines and tweens
    // stop at once. Null and already destroyed objects are ignored.
    static void Destroy(Object* obj);
    // The same after `delay` seconds of game time.
    static void Destroy(Object* obj, float delay);
    // Keeps a root GameObject (or a component of one) across scene loads; a child object is refused
    // with a warning, since it goes with its parent.
    static void DontDestroyOnLoad(Object* obj);

protected:
    Object();

private:
    friend class World;
    std::uint64_t id_;
    std::shared_ptr<const void> alive_;
    bool destroying_ = false;
};
