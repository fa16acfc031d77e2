/*
 * Watches the application's mouse events and turns a left-button drag that starts on the host into
 * begin, move and end callbacks in host coordinates. The pressed_ flag ties them together: only a
 * press on the host sets it, and moves and the release count only while it is set, even outside
 * the host.
 */
#include "platform/ui/SwipeWatcher.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>

SwipeWatcher::SwipeWatcher(QQuickItem* host, Callbacks callbacks)
    : host_(host), callbacks_(std::move(callbacks)) {
    // On the application, because the host may move to a window only after the gesture is made.
    if (qApp) qApp->installEventFilter(this);
}

SwipeWatcher::~SwipeWatcher() {
    if (qApp) qApp->removeEventFilter(this);
}

bool SwipeWatcher::startsOnHost(QPointF scenePos) const {
    if (!host_ || !host_->isVisible() || !host_->isEnabled()) return false;
    return host_->contains(host_->mapFromScene(scenePos));
}

bool SwipeWatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // An application-wide filter sees events for every object, so only those sent to the host's
    // own window count.
    if (!host_ || watched != host_->window()) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF local = host_->mapFromScene(mouse->scenePosition());
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && !pressed_) {
        if (!startsOnHost(mouse->scenePosition())) return false;
        pressed_ = true;
        if (callbacks_.begin) callbacks_.begin(local);
    } else if (type == QEvent::MouseMove && pressed_) {
        if (callbacks_.move) callbacks_.move(local);
    } else if (type == QEvent::MouseButtonRelease && pressed_ && mouse->button() == Qt::LeftButton) {
        pressed_ = false;
        // Reports the lift position first, so movement since the last move event is not lost.
        if (callbacks_.move) callbacks_.move(local);
        if (callbacks_.end) callbacks_.end();
    }
    // Returning false lets the event go on to its target.
    return false;
}
