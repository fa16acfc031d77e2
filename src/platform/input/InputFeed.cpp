#include "platform/input/InputFeed.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace {

enum class EventKind { Begin, Move, End, Cancel };

struct Event {
    EventKind kind = EventKind::Move;
    Vector2 position{0.0f};
    double time = -1.0;  // when it arrived; negative when unknown
};

double timeOr(const Event& event, double frameTime) {
    return event.time < 0.0 ? frameTime : event.time;
}

// Events of one finger id since the last frame. `order` is when its first event arrived, so
// fingers that touch down between the same two frames begin in arrival order.
struct Queue {
    std::deque<Event> events;
    std::uint64_t order = 0;
};

// A touch being reported: the published Touch plus the time of its last change.
struct Active {
    Touch touch;
    double lastChange = 0.0;
};

struct LastTap {
    bool valid = false;
    double time = 0.0;
    Vector2 position{0.0f};
    int count = 0;
};

struct FeedState {
    std::map<int, Queue> queues;
    std::vector<Active> active;  // in the order the touches began
    std::uint64_t nextOrder = 0;
    LastTap lastTap;
    Vector2 pointer{0.0f};
    bool pointerFollowsTouches = true;
    bool buttonDown[3] = {};
    bool pressedSinceFrame[3] = {};
    bool releasedSinceFrame[3] = {};
    std::set<KeyCode> keysSinceFrame;
};

FeedState& state() {
    static FeedState s;
    return s;
}

InputFeed::KeyHandler& keyHandler() {
    static InputFeed::KeyHandler handler;
    return handler;
}

void push(int fingerId, EventKind kind, Vector2 position, double time = -1.0) {
    FeedState& s = state();
    Queue& queue = s.queues[fingerId];
    if (queue.events.empty()) queue.order = s.nextOrder++;
    // Moves in a row only matter by their last position.
    if (kind == EventKind::Move && !queue.events.empty() && queue.events.back().kind == EventKind::Move) {
        queue.events.back().position = position;
        queue.events.back().time = time;
        return;
    }
    queue.events.push_back({kind, position, time});
}

Active* findActive(int fingerId) {
    for (Active& a : state().active) {
        if (a.touch.fingerId == fingerId) return &a;
    }
    return nullptr;
}

bool finished(const Active& a) {
    return a.touch.phase == TouchPhase::Ended || a.touch.phase == TouchPhase::Canceled;
}

// Drops the touches that reported their end in the previous frame; a lift is remembered for
// counting taps.
void removeFinished() {
    FeedState& s = state();
    for (const Active& a : s.active) {
        if (a.touch.phase != TouchPhase::Ended) continue;
        s.lastTap = {true, a.lastChange, a.touch.position, a.touch.tapCount};
    }
    std::erase_if(s.active, finished);
}

// One frame of a touch that was already reported: merged moves, then possibly its end.
void stepActive(Active& a, double time) {
    FeedState& s = state();
    const Vector2 previous = a.touch.position;
    Vector2 position = previous;
    TouchPhase phase = TouchPhase::Moved;
    bool ended = false;
    double eventTime = time;
    auto it = s.queues.find(a.touch.fingerId);
    if (it != s.queues.end()) {
        auto& events = it->second.events;
        while (!events.empty() && events.front().kind == EventKind::Move) {
            position = events.front().position;
            eventTime = timeOr(events.front(), time);
            events.pop_front();
        }
        if (!events.empty()) {
            const Event next = events.front();
            if (next.kind == EventKind::End) {
                position = next.position;
                eventTime = timeOr(next, time);
                phase = TouchPhase::Ended;
                events.pop_front();
            } else if (next.kind == EventKind::Cancel) {
                phase = TouchPhase::Canceled;
                events.pop_front();
            } else {
                // A new touch-down of this id while the old touch is still down: the old one is
                // cancelled now and the new one begins in the next frame.
                phase = TouchPhase::Canceled;
            }
            ended = true;
        }
        if (events.empty()) s.queues.erase(it);
    }
    const bool moved = position != previous;
    if (!ended) phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    a.touch.deltaPosition = position - previous;
    a.touch.position = position;
    a.touch.phase = phase;
    a.touch.eventTime = eventTime;
    a.touch.deltaTime = static_cast<float>(time - a.lastChange);
    if (moved || phase == TouchPhase::Ended) a.lastChange = time;
}

int tapCountFor(Vector2 position, double time) {
    const LastTap& last = state().lastTap;
    if (!last.valid || time - last.time > InputFeed::kMultiTapSeconds) return 1;
    if (glm::length(position - last.position) > InputFeed::kMultiTapPixels) return 1;
    return last.count + 1;
}

// Fingers with queued events but no reported touch: the first touch-down begins a touch;
// anything queued before it belongs to no touch and is dropped.
void beginNewTouches(double time) {
    FeedState& s = state();
    std::vector<std::pair<std::uint64_t, int>> starting;
    for (auto& [fingerId, queue] : s.queues) {
        if (findActive(fingerId)) continue;
        while (!queue.events.empty() && queue.events.front().kind != EventKind::Begin)
            queue.events.pop_front();
        if (!queue.events.empty()) starting.emplace_back(queue.order, fingerId);
    }
    std::sort(starting.begin(), starting.end());
    for (const auto& [order, fingerId] : starting) {
        auto it = s.queues.find(fingerId);
        const Vector2 position = it->second.events.front().position;
        const double eventTime = timeOr(it->second.events.front(), time);
        it->second.events.pop_front();
        if (it->second.events.empty()) {
            s.queues.erase(it);
        } else {
            it->second.order = s.nextOrder++;
        }
        Active a;
        a.touch.fingerId = fingerId;
        a.touch.position = position;
        a.touch.phase = TouchPhase::Began;
        a.touch.eventTime = eventTime;
        a.touch.tapCount = tapCountFor(position, time);
        a.lastChange = time;
        s.active.push_back(a);
    }
    std::erase_if(s.queues, [](const auto& entry) { return entry.second.events.empty(); });
}

}  // namespace

void InputFeed::BeginTouch(int fingerId, Vector2 position, double eventTime) {
    push(fingerId, EventKind::Begin, position, eventTime);
}

void InputFeed::MoveTouch(int fingerId, Vector2 position, double eventTime) {
    push(fingerId, EventKind::Move, position, eventTime);
}

void InputFeed::EndTouch(int fingerId, Vector2 position, double eventTime) {
    push(fingerId, EventKind::End, position, eventTime);
}

void InputFeed::CancelTouch(int fingerId) {
    push(fingerId, EventKind::Cancel, Vector2(0.0f));
}

void InputFeed::CancelAll() {
    FeedState& s = state();
    // Queued events, touch-downs waiting for their first frame included, are dropped; every
    // touch still down reports Canceled in the next frame.
    s.queues.clear();
    for (const Active& a : s.active) {
        if (!finished(a)) push(a.touch.fingerId, EventKind::Cancel, Vector2(0.0f));
    }
}

void InputFeed::SetKeyHandler(KeyHandler handler) {
    keyHandler() = std::move(handler);
}

bool InputFeed::hasKeyHandler() {
    return static_cast<bool>(keyHandler());
}

bool InputFeed::PushKey(const KeyEvent& event) {
    if (event.key == KeyCode::None) return false;
    // A copy, so a handler that replaces itself does not destroy the function that runs.
    const KeyHandler handler = keyHandler();
    const bool used = handler && handler(event);
    if (!used && !event.repeat) state().keysSinceFrame.insert(event.key);
    return used;
}

void InputFeed::SetPointerPosition(Vector2 position) {
    state().pointer = position;
}

void InputFeed::SetPointerFollowsTouches(bool follow) {
    state().pointerFollowsTouches = follow;
}

void InputFeed::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= Input::kButtonCount) return;
    FeedState& s = state();
    if (down == s.buttonDown[button]) return;
    s.buttonDown[button] = down;
    (down ? s.pressedSinceFrame : s.releasedSinceFrame)[button] = true;
}

void InputFeed::Publish() {
    FeedState& s = state();
    auto& frame = Input::frame();
    frame.touches.clear();
    for (const Active& a : s.active) frame.touches.push_back(a.touch);
    frame.pointer =
        (s.pointerFollowsTouches && !s.active.empty()) ? s.active.front().touch.position : s.pointer;
    for (int b = 0; b < Input::kButtonCount; ++b) {
        frame.held[b] = s.buttonDown[b];
        frame.pressed[b] = s.pressedSinceFrame[b];
        frame.released[b] = s.releasedSinceFrame[b];
        s.pressedSinceFrame[b] = false;
        s.releasedSinceFrame[b] = false;
    }
    frame.keysDown = std::move(s.keysSinceFrame);
    s.keysSinceFrame.clear();
}

void InputFeed::BeginFrame(double time) {
    removeFinished();
    for (Active& a : state().active) stepActive(a, time);
    beginNewTouches(time);
    Publish();
}

bool InputFeed::busy() {
    const FeedState& s = state();
    return !s.active.empty() || !s.queues.empty() || !s.keysSinceFrame.empty();
}

void InputFeed::Reset() {
    state() = FeedState{};
    Input::frame() = Input::FrameState{};
}
