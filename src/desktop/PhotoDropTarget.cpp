/*
 * Watches the window's drag and drop events and hands a single dropped local PNG to the photo
 * receiver. One check decides both whether a drag is accepted and whether the drop is used, so the
 * two agree. Drag and drop events stop here, accepted or not; others pass on to the window.
 */
#include "desktop/PhotoDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

#include "common/AndroidBridge.h"
#include "platform/runtime/Debug.h"

PhotoDropTarget::PhotoDropTarget(QWindow* window) : QObject(window), window_(window) {
    if (window) window->installEventFilter(this);
}

PhotoDropTarget::~PhotoDropTarget() {
    // The guarded pointer turns null if the window is destroyed first, so a dead window is not
    // touched.
    if (window_) window_->removeEventFilter(this);
}

std::string PhotoDropTarget::DroppedPng(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    // Only the name's ending is tested, ignoring case: "Skin.PNG" passes. The content is not read
    // here.
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? path.toStdString() : std::string();
}

bool PhotoDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Drag enter and drag move events both derive from QDropEvent, so one cast serves
            // both.
            auto* drag = static_cast<QDropEvent*>(event);
            if (DroppedPng(drag->mimeData()).empty()) {
                drag->ignore();
            } else {
                drag->acceptProposedAction();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::string path = DroppedPng(drop->mimeData());
            if (path.empty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            if (!AndroidBridge::DeliverPhoto(path)) Debug::LogWarning("Drop: nothing takes a picture here");
            // Runs even when nobody took the picture, but not after a refused drop.
            if (afterDrop_) afterDrop_();
            return true;
        }
        default:
            return false;
    }
}
