#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QPointer>

class QQmlEngine;
class QQuickWindow;

// The desktop's gallery: a file dialog for PNG pictures over the application window, starting in
// the application's album (MediaGallery::Folder) when it exists, else in the user's Pictures folder. The
// chosen file's local path goes to the callback; a cancelled pick calls nothing. One dialog at a time:
// opening again while one is open brings that one back.
class GalleryPicker : public QObject {
    Q_OBJECT

public:
    using Chosen = std::function<void(const std::string& path)>;

    // The desktop's own file dialog where the platform has one, else the Qt Quick dialog inside
    // the window; Builtin always uses the Qt Quick dialog (tests drive it).
    enum class Style { Native, Builtin };

    GalleryPicker(QQmlEngine* engine, QQuickWindow* window, Style style = Style::Native,
                  QObject* parent = nullptr);
    ~GalleryPicker() override;

    // False when the dialog could not be made (logged).
    bool Open(Chosen chosen);
    bool isOpen() const;
    // The open dialog (the QML FileDialog), or null.
    QObject* dialog() const { return dialog_; }

    static constexpr const char* kTitle = "Choose a skin picture";

private slots:
    void OnAccepted();
    void OnRejected();

private:
    QObject* CreateDialog();

    QQmlEngine* engine_;
    Style style_;
    QPointer<QQuickWindow> window_;
    QPointer<QObject> dialog_;
    Chosen chosen_;
};
