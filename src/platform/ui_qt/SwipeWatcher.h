#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <functional>

// Watches the mouse and touch events (first finger) of the window a host item is on and
// reports presses that start on the host, the moves after them and the release, in the host's
// coordinates. It never consumes an event.
class SwipeWatcher : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(QPointF)> begin;
        std::function<void(QPointF)> move;
        std::function<void()> end;
    };
    SwipeWatcher(QQuickItem* host, Callbacks callbacks);
    ~SwipeWatcher() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Down, Move, Up };
    void Step(Phase phase, QPointF scenePos);
    bool startsOnHost(QPointF scenePos) const;

    QPointer<QQuickItem> host_;
    Callbacks callbacks_;
    bool pressed_ = false;
};
