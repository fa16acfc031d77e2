/*
 * Keeps a queue of touch steps per finger and hands them out frame by frame. The event methods put
 * steps in through Queue, and TakeFrame takes at most one per finger each frame, apart from moves
 * it merges. left_, pan_ and pinch_ therefore follow the events at once, while down_ changes only
 * in TakeFrame and follows what the frames have been told. A finger id counts as taken while it is
 * in either queued_ or down_.
 */
#include "platform/render/PointerTouchMapper.h"

#include <algorithm>

namespace {
constexpr float kMinPinchDistance = 8.0f;
}

void PointerTouchMapper::Queue(TouchAction action, int finger, Vector2 position) {
    queued_[finger].push_back(TouchOp{action, finger, position, clock_ ? clock_() : -1.0});
    // Kept for TouchCancel and CancelAll, which are given no position of their own.
    lastPosition_[finger] = position;
}

int PointerTouchMapper::FreeFinger() const {
    for (int id = 0;; ++id) {
        const bool held = std::find(down_.begin(), down_.end(), id) != down_.end();
        // A finger whose End is still queued keeps its id, so a new touch cannot mix its steps
        // into that queue.
        if (!held && !queued_.count(id)) return id;
    }
}

void PointerTouchMapper::LeftPress(Vector2 position) {
    if (left_ || pan_) return;
    if (pinch_) EndPinch();
    left_ = true;
    Queue(TouchAction::Begin, kMouseFinger, position);
}

void PointerTouchMapper::LeftRelease(Vector2 position) {
    if (!left_) return;
    left_ = false;
    Queue(TouchAction::End, kMouseFinger, position);
}

void PointerTouchMapper::RightPress(Vector2 position) {
    if (left_ || pan_) return;
    if (pinch_) EndPinch();
    pan_ = true;
    const Vector2 half(spread() * 0.5f, 0.0f);
    gestureA_ = FreeFinger();
    Queue(TouchAction::Begin, gestureA_, position - half);
    // Looked up only after the first Begin is queued: that entry in queued_ is what makes
    // FreeFinger return a different id.
    gestureB_ = FreeFinger();
    Queue(TouchAction::Begin, gestureB_, position + half);
}

void PointerTouchMapper::RightRelease(Vector2 position) {
    if (!pan_) return;
    pan_ = false;
    const Vector2 half(spread() * 0.5f, 0.0f);
    Queue(TouchAction::End, gestureA_, position - half);
    Queue(TouchAction::End, gestureB_, position + half);
}

void PointerTouchMapper::PointerMove(Vector2 position) {
    if (left_) Queue(TouchAction::Move, kMouseFinger, position);
    if (!pan_) return;
    const Vector2 half(spread() * 0.5f, 0.0f);
    Queue(TouchAction::Move, gestureA_, position - half);
    Queue(TouchAction::Move, gestureB_, position + half);
}

void PointerTouchMapper::Wheel(Vector2 position, float notches) {
    if (left_ || pan_ || notches == 0.0f) return;
    if (!pinch_) {
        pinch_ = true;
        pinchCentre_ = position;
        pinchDistance_ = spread();
        const Vector2 half(pinchDistance_ * 0.5f, 0.0f);
        gestureA_ = FreeFinger();
        Queue(TouchAction::Begin, gestureA_, pinchCentre_ - half);
        gestureB_ = FreeFinger();
        Queue(TouchAction::Begin, gestureB_, pinchCentre_ + half);
    } else {
        // Still lifting the fingers of the last turn: keep pinching instead.
        for (int finger : {gestureA_, gestureB_}) {
            auto& queue = queued_[finger];
            // After one frame the queue holds Move, End; without its End the new Move follows the
            // old one and the pinch goes on without lifting.
            if (!queue.empty() && queue.back().action == TouchAction::End) queue.pop_back();
        }
    }
    // At a scale of 1, one notch takes the distance from 160 to 220, so the fingers go from 80 to
    // 110 pixels either side of the centre. Three notches back from 160 would give -20 and stop at
    // 8, so the fingers never cross.
    pinchDistance_ = std::max(pinchDistance_ + notches * kPinchPerNotch * scale_, kMinPinchDistance * scale_);
    const Vector2 half(pinchDistance_ * 0.5f, 0.0f);
    Queue(TouchAction::Move, gestureA_, pinchCentre_ - half);
    Queue(TouchAction::Move, gestureB_, pinchCentre_ + half);
    // A wheel has no release event, so every turn queues its own lift, which a further turn may
    // take back.
    Queue(TouchAction::End, gestureA_, pinchCentre_ - half);
    Queue(TouchAction::End, gestureB_, pinchCentre_ + half);
}

void PointerTouchMapper::EndPinch() {
    // The queued steps of the pinch still run to their end; no more turns join it.
    pinch_ = false;
}

void PointerTouchMapper::TouchBegin(int pointId, Vector2 position) {
    if (pointFingers_.count(pointId)) return;
    const int finger = FreeFinger();
    pointFingers_[pointId] = finger;
    Queue(TouchAction::Begin, finger, position);
}

void PointerTouchMapper::TouchMove(int pointId, Vector2 position) {
    auto it = pointFingers_.find(pointId);
    if (it != pointFingers_.end()) Queue(TouchAction::Move, it->second, position);
}

void PointerTouchMapper::TouchEnd(int pointId, Vector2 position) {
    auto it = pointFingers_.find(pointId);
    if (it == pointFingers_.end()) return;
    Queue(TouchAction::End, it->second, position);
    // The point id can begin again at once, under another finger if this End is still waiting.
    pointFingers_.erase(it);
}

void PointerTouchMapper::TouchCancel(int pointId) {
    auto it = pointFingers_.find(pointId);
    if (it == pointFingers_.end()) return;
    Queue(TouchAction::Cancel, it->second, lastPosition_[it->second]);
    pointFingers_.erase(it);
}

void PointerTouchMapper::CancelAll() {
    std::vector<int> fingers = down_;
    for (const auto& [finger, queue] : queued_) fingers.push_back(finger);
    std::sort(fingers.begin(), fingers.end());
    fingers.erase(std::unique(fingers.begin(), fingers.end()), fingers.end());
    for (int finger : fingers) {
        auto& queue = queued_[finger];
        // This finger is already due to lift, so a Cancel would come after its last step.
        if (!queue.empty() &&
            (queue.back().action == TouchAction::End || queue.back().action == TouchAction::Cancel)) {
            continue;
        }
        Queue(TouchAction::Cancel, finger, lastPosition_[finger]);
    }
    pointFingers_.clear();
    left_ = pan_ = pinch_ = false;
}

std::vector<TouchOp> PointerTouchMapper::TakeFrame() {
    std::vector<TouchOp> frame;
    for (auto& [finger, queue] : queued_) {
        if (queue.empty()) continue;
        TouchOp op = queue.front();
        queue.pop_front();
        // Begin, Move, Move, End comes out over three frames as Begin, the second Move, End. Only
        // neighbouring moves merge, so no press or lift is lost.
        while (op.action == TouchAction::Move && !queue.empty() &&
               queue.front().action == TouchAction::Move) {
            op = queue.front();
            queue.pop_front();
        }
        frame.push_back(op);
        if (op.action == TouchAction::Begin) down_.push_back(finger);
        if (op.action == TouchAction::End || op.action == TouchAction::Cancel) std::erase(down_, finger);
    }
    // FreeFinger and busy take a key in queued_ to mean steps are waiting, so drained queues must
    // go.
    std::erase_if(queued_, [](const auto& entry) { return entry.second.empty(); });
    // A pinch whose fingers have lifted is over; the next wheel turn starts a new one.
    if (pinch_ && !queued_.count(gestureA_) &&
        std::find(down_.begin(), down_.end(), gestureA_) == down_.end()) {
        // Finger A speaks for both, as Wheel queues the same steps for the two.
        pinch_ = false;
    }
    return frame;
}

bool PointerTouchMapper::busy() const {
    // Both are needed: a press not yet handed out is missing from down_, and a finger held still
    // has nothing queued.
    return !down_.empty() || !queued_.empty();
}
