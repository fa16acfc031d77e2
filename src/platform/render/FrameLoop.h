#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QObject>
#include <QTimer>

class QQuickWindow;

// Drives the application's frames from the window: each tick runs the frame work (input, the
// runtime, the UI, the preferences), at the target frame rate, and asks the window for a redraw
// only when the change check says the picture changed (every tick without a check). The next tick
// waits until that redraw was shown, so there is at most one runtime frame per displayed frame. The
// UI's own changes reach the window through Qt Quick, which redraws for them by itself.
// While something is pending (a touch, a delayed call, routine or tween, a wake-up) or the frames
// keep changing the picture, the loop keeps ticking; a few frames after the last of them it stops
// and the window idles until Wake() is called; it never spins.
class FrameLoop : public QObject {
public:
    // Frames ticked from a wake-up, a busy frame or a frame that changed the picture, that frame
    // included.
    static constexpr int kMinSettleFrames = 3;

    explicit FrameLoop(QQuickWindow* window);
    ~FrameLoop() override;

    // The work of one frame; runs before the window's redraw is requested.
    void SetFrameWork(std::function<void()> work) { work_ = std::move(work); }
    // True while something needs further frames (pending timers, running tweens, touches).
    void SetBusyCheck(std::function<bool()> busy) { busy_ = std::move(busy); }
    // True when what the window shows changed since the last call (the scene, its textures); it
    // runs after the frame work of every tick.
    void SetChangeCheck(std::function<bool()> changed) { changed_ = std::move(changed); }
    // Frames per second when the runtime asks for none (a target frame rate <= 0).
    void SetDefaultFrameRate(int fps) { defaultFps_ = fps > 0 ? fps : 60; }

    // Starts or resumes ticking for at least kMinSettleFrames frames.
    void Wake();
    void Stop();

    bool idle() const { return !timer_.isActive(); }
    std::uint64_t frameCount() const { return frames_; }
    std::uint64_t displayedFrames() const { return displayed_; }
    // Redraws the loop asked the window for.
    std::uint64_t requestedFrames() const { return requested_; }
    // Calls `callback` once after the given frame has been displayed (for screenshots).
    void WhenDisplayed(std::uint64_t frame, std::function<void()> callback);

private:
    void Tick();
    void OnFrameShown();
    int intervalMs() const;

    QQuickWindow* window_;
    QTimer timer_;
    std::function<void()> work_;
    std::function<bool()> busy_;
    std::function<bool()> changed_;
    int defaultFps_ = 60;
    int settle_ = 0;
    static constexpr int kMaxHeldTicks = 15;
    bool awaitingDisplay_ = false;
    int heldTicks_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t displayed_ = 0;
    std::uint64_t requested_ = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> watchers_;
};
