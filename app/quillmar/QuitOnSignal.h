#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into an orderly quit of the Qt event loop, so the app writes the skin
// being edited and its preferences and closes its window as after the window's close button. The handler only
// writes one byte to a pipe; the event loop reads it.
class QuitOnSignal : public QObject {
public:
    QuitOnSignal();
    ~QuitOnSignal() override;

private:
    QSocketNotifier* notifier_ = nullptr;
};
