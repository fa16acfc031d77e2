/*
 * Builds a small window from QML text held in the program and runs the event loop until that ends.
 * Show needs an existing QGuiApplication and blocks its caller meanwhile. The
 * quit-on-last-window-closed setting is switched on for that time and put back afterwards, so the
 * caller's choice survives.
 */
#include "app/quillmar/FailureWindow.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

namespace {

// A plain window: the UI package's theme may be what failed to load.
constexpr char kQml[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Window {
    id: window
    property string heading
    property string message
    width: 480
    height: 220
    minimumWidth: 320
    minimumHeight: 160
    color: "#1B1F2A"
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        Text {
            text: window.heading
            color: "#FFFFFF"
            font.pixelSize: 18
            font.bold: true
            Layout.fillWidth: true
        }
        Text {
            objectName: "message"
            text: window.message
            color: "#E0E4EC"
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Button {
            objectName: "close"
            text: "Close"
            Layout.alignment: Qt.AlignRight
            onClicked: window.close()
        }
    }
}
)";

}  // namespace

bool FailureWindow::Show(const std::string& message) {
    QCoreApplication::processEvents();
    // The order of these declarations matters: the window object is destroyed first, then the
    // component, and the engine they depend on last.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kQml, QUrl("qrc:/quillmar/FailureWindow.qml"));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{"title", kTitle}, {"heading", kHeading}, {"message", QString::fromStdString(message)}}));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    // Covers both QML that fails to load, which gives a null object, and a root object that is no
    // window. The application's setting is still untouched here.
    if (!window) return false;
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    window->show();
    window->raise();
    window->requestActivate();
    QGuiApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    return true;
}
