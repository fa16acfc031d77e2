#pragma once

#include <memory>

#include "platform/ui/UIEvent.h"

class UIObject;

// Recognises a drag that starts on a host element: onBegin when the finger (or left mouse
// button) goes down on it, onMove with the movement (dx, dy) in design pixels (y down) since the
// previous report, onEnd when it lifts. It only watches: buttons under the finger still get
// their clicks. Stops watching when destroyed (Dispose) or when the host goes away.
class SwipeGesture {
public:
    explicit SwipeGesture(UIObject* host);
    ~SwipeGesture();
    SwipeGesture(const SwipeGesture&) = delete;
    SwipeGesture& operator=(const SwipeGesture&) = delete;

    UIEvent<> onBegin;
    UIEvent<float, float> onMove;
    UIEvent<> onEnd;

    bool active() const;
    void Dispose();

    // The same reports fed by hand (window-less tests, other input sources), in design pixels
    // relative to the host.
    void Begin(float x, float y);
    void Move(float x, float y);
    void End();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
