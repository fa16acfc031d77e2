/*
 * Runs a PNG file dialog made from QML text and passes the chosen path to a waiting callback. The
 * dialog is created on the first Open and reused; each Open replaces the callback, and accepting
 * or rejecting clears it, so a callback is run at most once per Open.
 */
#include "desktop/GalleryPicker.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>

#include "common/MediaGallery.h"
#include "platform/runtime/Debug.h"

namespace {

// CreateDialog fills %1 with the option that forces the Qt Quick dialog, or with nothing.
constexpr const char* kDialogQml = R"qml(
import QtQuick
import QtQuick.Dialogs
FileDialog {
    fileMode: FileDialog.OpenFile
    %1
    nameFilters: ["PNG pictures (*.png)"]
}
)qml";

}  // namespace

GalleryPicker::GalleryPicker(QQmlEngine* engine, QQuickWindow* window, Style style, QObject* parent)
    : QObject(parent), engine_(engine), style_(style), window_(window) {}

// The dialog is created without a parent and a QPointer does not own its target, so it is deleted
// here; if it was never made, this deletes null.
GalleryPicker::~GalleryPicker() {
    delete dialog_.data();
}

bool GalleryPicker::isOpen() const {
    // The dialog object survives closing, so its existence alone does not mean it is open.
    return dialog_ && dialog_->property("visible").toBool();
}

QObject* GalleryPicker::CreateDialog() {
    QQmlComponent component(engine_);
    const QString builtin = style_ == Style::Builtin ? "options: FileDialog.DontUseNativeDialog" : "";
    component.setData(QString::fromUtf8(kDialogQml).arg(builtin).toUtf8(),
                      QUrl(QStringLiteral("qrc:/quillmar/device/GalleryPicker.qml")));
    QObject* dialog = component.create();
    if (!dialog) {
        Debug::LogError("Gallery: the file dialog could not be made: " +
                        component.errorString().toStdString());
        // The pointer stays null after a failure, so the next Open tries to create the dialog
        // again.
        return nullptr;
    }
    dialog->setProperty("title", QString::fromUtf8(kTitle));
    if (window_) dialog->setProperty("parentWindow", QVariant::fromValue(window_.data()));
    // The application's album when it exists (where its own saves went), else the Pictures folder.
    const QString album = QString::fromStdString(MediaGallery::Folder());
    const QString pictures =
        QDir(album).exists() ? album : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty()) dialog->setProperty("currentFolder", QUrl::fromLocalFile(pictures));
    // The dialog's type comes from QML, so its signals are connected by name; both handlers must
    // therefore stay declared as slots.
    connect(dialog, SIGNAL(accepted()), this, SLOT(OnAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(OnRejected()));
    return dialog;
}

bool GalleryPicker::Open(Chosen chosen) {
    if (!dialog_) dialog_ = CreateDialog();
    if (!dialog_) return false;
    // Stored before the dialog opens, so the callback is in place for its answer.
    chosen_ = std::move(chosen);
    QMetaObject::invokeMethod(dialog_, "open");
    return true;
}

void GalleryPicker::OnAccepted() {
    const QUrl file = dialog_ ? dialog_->property("selectedFile").toUrl() : QUrl();
    // Taken out of the member before it runs, so a callback that calls Open again does not have
    // its new callback wiped. The explicit null matters because a moved-from std::function has an
    // unspecified state.
    Chosen chosen = std::move(chosen_);
    chosen_ = nullptr;
    if (!file.isLocalFile() || !chosen) return;
    chosen(file.toLocalFile().toStdString());
}

void GalleryPicker::OnRejected() {
    chosen_ = nullptr;
}
