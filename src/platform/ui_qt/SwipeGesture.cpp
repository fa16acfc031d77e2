/*
 * Turns the positions reported by a SwipeWatcher into begin, step and end callbacks. The watcher
 * calls Begin, Move and End through lambdas that hold this object's address, and Impl keeps the
 * last position so that Move can report distances. With a null or invalid host no watcher is made.
 */
#include "platform/ui/SwipeGesture.h"

#include "platform/ui_qt/SwipeWatcher.h"
#include "platform/ui/UIObject.h"
#include "platform/ui_qt/UIObjectImpl.h"

struct SwipeGesture::Impl {
    std::unique_ptr<SwipeWatcher> watcher;
    bool active = false;
    float lastX = 0;
    float lastY = 0;
};

SwipeGesture::SwipeGesture(UIObject* host) : impl_(std::make_unique<Impl>()) {
    if (!host || !host->isValid()) return;
    SwipeWatcher::Callbacks callbacks;
    callbacks.begin = [this](QPointF p) { Begin(static_cast<float>(p.x()), static_cast<float>(p.y())); };
    callbacks.move = [this](QPointF p) { Move(static_cast<float>(p.x()), static_cast<float>(p.y())); };
    callbacks.end = [this] { End(); };
    impl_->watcher = std::make_unique<SwipeWatcher>(host->impl().item, std::move(callbacks));
}

SwipeGesture::~SwipeGesture() = default;

bool SwipeGesture::active() const {
    return impl_->active;
}

// Ends a running swipe without calling onEnd.
void SwipeGesture::Dispose() {
    impl_->watcher.reset();
    impl_->active = false;
}

void SwipeGesture::Begin(float x, float y) {
    impl_->active = true;
    impl_->lastX = x;
    impl_->lastY = y;
    onBegin.Call();
}

void SwipeGesture::Move(float x, float y) {
    if (!impl_->active) return;
    const float dx = x - impl_->lastX;
    const float dy = y - impl_->lastY;
    // The watcher sends the release position as a move before the end, often with no distance
    // covered; that one stops here. A move from (10, 10) to (13, 8) gives onMove (3, -2).
    if (dx == 0.0f && dy == 0.0f) return;
    impl_->lastX = x;
    impl_->lastY = y;
    onMove.Call(dx, dy);
}

void SwipeGesture::End() {
    if (!impl_->active) return;
    impl_->active = false;
    onEnd.Call();
}
