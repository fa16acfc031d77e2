#pragma once

#include <functional>
#include <memory>
#include <string>

// A named animation of a window ("quit", "brush_display", ...). Its progress is driven by the
// runtime clock in UIRoot::Update, never by wall-clock timers, so tests step it exactly. The QML
// side (UiTransition) turns progress 0..1 into what moves.
class UITransition {
public:
    struct Impl;
    explicit UITransition(std::unique_ptr<Impl> impl);
    ~UITransition();
    UITransition(const UITransition&) = delete;
    UITransition& operator=(const UITransition&) = delete;

    std::string name() const;
    // Seconds of one run, from the QML.
    double duration() const;

    void Play(std::function<void()> onComplete = {});
    // `times` runs (-1: until stopped) after `delay` seconds; onComplete after the last run.
    void Play(int times, double delay, std::function<void()> onComplete = {});
    // Stops where it is; with setToComplete it jumps to the end state first. onComplete is not called.
    void Stop(bool setToComplete = true);
    bool playing() const;
    // Plays `times` runs after `delay` from now while on; off stops it.
    void SetAutoPlay(bool on, int times, double delay);
    bool autoPlay() const { return autoPlay_; }
    // Current progress of the run 0..1 (what the QML shows).
    double progress() const;

    // Called by UIRoot::Update with the frame time.
    void Advance(double now);

private:
    void ApplyProgress(double p);
    void Finish();

    std::unique_ptr<Impl> impl_;
    bool playing_ = false;
    bool autoPlay_ = false;
    int timesLeft_ = 0;
    double runStart_ = 0.0;
    std::function<void()> onComplete_;
};
