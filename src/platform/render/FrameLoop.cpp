#include "platform/render/FrameLoop.h"

#include <QQuickWindow>
#include <algorithm>

#include "platform/runtime/Application.h"

FrameLoop::FrameLoop(QQuickWindow* window) : QObject(window), window_(window) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameLoop::Tick);
    // frameSwapped comes from the render thread with a threaded render loop: queue it.
    connect(window, &QQuickWindow::frameSwapped, this, &FrameLoop::OnFrameShown, Qt::QueuedConnection);
    connect(window, &QWindow::widthChanged, this, &FrameLoop::Wake);
    connect(window, &QWindow::heightChanged, this, &FrameLoop::Wake);
    connect(window, &QWindow::visibleChanged, this, &FrameLoop::Wake);
}

FrameLoop::~FrameLoop() = default;

int FrameLoop::intervalMs() const {
    const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : defaultFps_;
    return std::max(1, 1000 / fps);
}

void FrameLoop::Wake() {
    settle_ = kMinSettleFrames;
    if (timer_.isActive()) return;
    timer_.start(0);  // the first frame right away, then at the frame rate
}

void FrameLoop::Stop() {
    timer_.stop();
}

void FrameLoop::Tick() {
    timer_.setInterval(intervalMs());
    // One runtime frame per displayed frame: wait while the last redraw is still on its way. A
    // window that is not shown renders nothing, so it does not hold the frames back.
    // A redraw that never shows (a lost frame) holds them back for a few ticks at most.
    if (awaitingDisplay_ && window_->isExposed() && ++heldTicks_ < kMaxHeldTicks) return;
    heldTicks_ = 0;
    ++frames_;
    if (work_) work_();
    const bool changed = changed_ && changed_();
    // A frame someone waits to see is drawn whatever changed.
    if (changed || !changed_ || !watchers_.empty()) {
        awaitingDisplay_ = window_->isExposed();
        ++requested_;
        window_->update();
    }
    // Something that moves by itself frame after frame keeps the frames coming as long as it moves.
    if (changed || (busy_ && busy_())) settle_ = kMinSettleFrames;
    if (--settle_ <= 0 && watchers_.empty()) timer_.stop();
}

void FrameLoop::OnFrameShown() {
    awaitingDisplay_ = false;
    ++displayed_;
    auto due = std::stable_partition(watchers_.begin(), watchers_.end(),
                                     [this](const auto& w) { return w.first > frames_; });
    std::vector<std::pair<std::uint64_t, std::function<void()>>> ready(
        std::make_move_iterator(due), std::make_move_iterator(watchers_.end()));
    watchers_.erase(due, watchers_.end());
    for (auto& [frame, callback] : ready) callback();
}

void FrameLoop::WhenDisplayed(std::uint64_t frame, std::function<void()> callback) {
    watchers_.emplace_back(frame, std::move(callback));
    Wake();
}
