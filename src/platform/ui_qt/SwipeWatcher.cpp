/*
 * Filters the application's events down to one host item's presses and turns mouse and touch input
 * into the same three phases. eventFilter picks the events and returns false throughout, so Qt
 * goes on delivering them. Step holds the state: pressed_ is set by a press on the host and
 * cleared by the release, and callbacks run between the two.
 */
#include "platform/ui_qt/SwipeWatcher.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

SwipeWatcher::SwipeWatcher(QQuickItem* host, Callbacks callbacks)
    : host_(host), callbacks_(std::move(callbacks)) {
    // On the application, because the host may move to a window only after the gesture is made.
    if (qApp) qApp->installEventFilter(this);
}

SwipeWatcher::~SwipeWatcher() {
    if (qApp) qApp->removeEventFilter(this);
}

// The point is mapped into the host first, so its position and scale in the scene are taken into
// account.
bool SwipeWatcher::startsOnHost(QPointF scenePos) const {
    if (!host_ || !host_->isVisible() || !host_->isEnabled()) return false;
    return host_->contains(host_->mapFromScene(scenePos));
}

bool SwipeWatcher::eventFilter(QObject* watched, QEvent* event) {
    // An application filter also sees events sent to other objects. Taking those for the host's
    // window alone keeps one input from counting again when Qt passes it on to items. A host
    // without a window matches nothing.
    if (!host_ || watched != host_->window()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Mouse events made from touches come after the touch events, which we follow.
            if (mouse->source() != Qt::MouseEventNotSynthesized) return false;
            // A move event reports no button of its own, so the left-button test applies to press
            // and release only.
            if (mouse->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton) return false;
            const Phase phase = event->type() == QEvent::MouseButtonPress ? Phase::Down
                                : event->type() == QEvent::MouseMove      ? Phase::Move
                                                                          : Phase::Up;
            Step(phase, mouse->scenePosition());
            return false;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            auto* touch = static_cast<QTouchEvent*>(event);
            if (touch->points().isEmpty()) return false;
            // The first finger drives the swipe.
            const QEventPoint& point = touch->points().first();
            const Phase phase = event->type() == QEvent::TouchBegin    ? Phase::Down
                                : event->type() == QEvent::TouchUpdate ? Phase::Move
                                                                       : Phase::Up;
            Step(phase, point.scenePosition());
            return false;
        }
        default:
            return false;
    }
}

// A press off the host leaves pressed_ false, so its moves and release are ignored. After a press
// on the host, moves count even outside it, and a second press is ignored until the release.
void SwipeWatcher::Step(Phase phase, QPointF scenePos) {
    const QPointF local = host_->mapFromScene(scenePos);
    if (phase == Phase::Down && !pressed_) {
        if (!startsOnHost(scenePos)) return;
        pressed_ = true;
        if (callbacks_.begin) callbacks_.begin(local);
    } else if (phase == Phase::Move && pressed_) {
        if (callbacks_.move) callbacks_.move(local);
    } else if (phase == Phase::Up && pressed_) {
        pressed_ = false;
        // The release may lie beyond the last reported move, so its position goes out before the
        // end.
        if (callbacks_.move) callbacks_.move(local);
        if (callbacks_.end) callbacks_.end();
    }
}
