#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QObject>
#include <QTimer>

class QQuickWindow;

// Drives the application's frames from the window: each tick runs the frame work (input, the
// runtime, the UI, the preferences) and asks the window for one redraw, at the target frame rate.
// The next tick waits until that redraw was shown, so there is one runtime frame per displayed
// frame. When nothing is pending (no touch, no delayed call, routine or tween, no wake-up) for a
// few frames, the loop stops ticking and the window idles until Wake() is called; it never spins.
class FrameLoop : public QObject {
public:
    // After the last wake-up or busy frame the loop keeps ticking this long (short UI motions such
    // as a window's 0.2 s opening finish), and at least kMinSettleFrames frames.
    static constexpr double kSettleSeconds = 0.5;
    static constexpr int kMinSettleFrames = 3;

    explicit FrameLoop(QQuickWindow* window);
    ~FrameLoop() override;

    // The work of one frame; runs before the window's redraw is requested.
    void SetFrameWork(std::function<void()> work) { work_ = std::move(work); }
    // True while something needs further frames (pending timers, running tweens, touches).
    void SetBusyCheck(std::function<bool()> busy) { busy_ = std::move(busy); }
    // Frames per second when the runtime asks for none (a target frame rate <= 0).
    void SetDefaultFrameRate(int fps) { defaultFps_ = fps > 0 ? fps : 60; }

    // Starts or resumes ticking for at least kSettleFrames frames.
    void Wake();
    void Stop();

    bool idle() const { return !timer_.isActive(); }
    std::uint64_t frameCount() const { return frames_; }
    std::uint64_t displayedFrames() const { return displayed_; }
    // Calls `callback` once after the given frame has been displayed (for screenshots).
    void WhenDisplayed(std::uint64_t frame, std::function<void()> callback);

private:
    void Tick();
    void OnFrameShown();
    int intervalMs() const;
    int settleFrames() const;

    QQuickWindow* window_;
    QTimer timer_;
    std::function<void()> work_;
    std::function<bool()> busy_;
    int defaultFps_ = 60;
    int settle_ = 0;
    static constexpr int kMaxHeldTicks = 15;
    bool awaitingDisplay_ = false;
    int heldTicks_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t displayed_ = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> watchers_;
};
