#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QPointer>

class QMimeData;
class QWindow;

// A PNG file dragged from the file manager onto the application window: the window takes the drop
// of exactly one local .png file and hands its path to the device side's photo receiver
// (AndroidBridge::DeliverPhoto), the way a picture picked in the gallery arrives; anything else is
// refused while it is dragged over the window.
class PhotoDropTarget : public QObject {
public:
    explicit PhotoDropTarget(QWindow* window);
    ~PhotoDropTarget() override;

    // Runs after a dropped picture was handed on (the frame loop wakes up on it).
    void SetAfterDrop(std::function<void()> callback) { afterDrop_ = std::move(callback); }

    // The path of the one local PNG file the data holds, or empty.
    static std::string DroppedPng(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> window_;
    std::function<void()> afterDrop_;
};
