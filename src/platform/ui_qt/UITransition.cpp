/*
 * Plays a QML transition by writing its progress property from 0 to 1 over its duration. Play
 * registers the object with UIRoot, whose Update calls Advance until the runs are used up or Stop
 * is called. Finish runs the completion callback; Stop discards it.
 */
#include "platform/ui/UITransition.h"

#include <QVariant>
#include <algorithm>

#include "platform/runtime/SafeCall.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UITransitionImpl.h"

UITransition::UITransition(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

UITransition::~UITransition() {
    // UIRoot keeps bare pointers, so the entry must go before this object does.
    UIRoot::inst().RemovePlaying(this);
}

std::string UITransition::name() const {
    return impl_->object ? impl_->object->objectName().toStdString() : std::string();
}

double UITransition::duration() const {
    if (!impl_->object) return 0.0;
    return std::max(0.0, impl_->object->property("duration").toDouble());
}

double UITransition::progress() const {
    return impl_->object ? impl_->object->property("progress").toDouble() : 0.0;
}

void UITransition::Play(std::function<void()> onComplete) {
    Play(1, 0.0, std::move(onComplete));
}

void UITransition::Play(int times, double delay, std::function<void()> onComplete) {
    // A negative count repeats until Stop, since Advance counts down only positive values. Playing
    // again while active replaces the callback without calling the old one.
    if (!impl_->object || times == 0) return;
    onComplete_ = std::move(onComplete);
    timesLeft_ = times;
    runStart_ = Time::timeAsDouble() + std::max(0.0, delay);
    playing_ = true;
    ApplyProgress(0.0);
    UIRoot::inst().AddPlaying(this);
}

void UITransition::Stop(bool setToComplete) {
    if (!playing_) return;
    playing_ = false;
    onComplete_ = nullptr;
    UIRoot::inst().RemovePlaying(this);
    if (setToComplete) ApplyProgress(1.0);
}

bool UITransition::playing() const {
    return playing_;
}

void UITransition::SetAutoPlay(bool on, int times, double delay) {
    autoPlay_ = on;
    if (on)
        Play(times, delay);
    else
        Stop(false);
}

void UITransition::Advance(double now) {
    if (!playing_) return;
    if (!impl_->object) {
        Stop(false);
        return;
    }
    const double length = duration();
    const double elapsed = now - runStart_;
    // Still within the delay; progress stays at the 0 set by Play.
    if (elapsed < 0.0) return;
    if (length <= 0.0 || elapsed + Time::kDueTolerance >= length) {
        ApplyProgress(1.0);
        if (timesLeft_ > 0) --timesLeft_;
        if (timesLeft_ == 0) {
            Finish();
            return;
        }
        // Next run starts where this one ended, keeping the rhythm across long frames.
        runStart_ += length > 0.0 ? length : elapsed;
        // Drops missed runs after a long frame. With length 0.5 and a start at 10.0, now = 10.6
        // gives a next start of 10.5; now = 11.2 would leave 0.7 to catch up, so the next run
        // starts at 11.2.
        if (now - runStart_ >= length) runStart_ = now;
        return;
    }
    ApplyProgress(elapsed / length);
}

void UITransition::Finish() {
    playing_ = false;
    autoPlay_ = false;
    UIRoot::inst().RemovePlaying(this);
    // The state is cleared and the callback moved to a local before the call, so the callback may
    // start this transition again without its new settings being wiped.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) SafeCall("UI transition completion", done);
}

void UITransition::ApplyProgress(double p) {
    if (impl_->object) impl_->object->setProperty("progress", std::clamp(p, 0.0, 1.0));
}
