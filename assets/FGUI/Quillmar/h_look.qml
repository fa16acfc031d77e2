import QtQuick
import QtQuick.Layouts

// The large preview: the whole character fills the middle (the scene shows through and a drag
// turns it), with a title bar and its close cross at the top and the four sides along the bottom.
UiWindow {
    id: root

    UiTransition {
        objectName: "quit"
        target: root
        effect: "quit"
        duration: Theme.quitSeconds
    }

    // A bar's background: a touch on it belongs to the UI, not to the model.
    component Bar: Rectangle {
        property bool uiBlocksTouch: true
        color: Qt.rgba(Theme.panel.r, Theme.panel.g, Theme.panel.b, 0.92)
        radius: Theme.radiusPanel
        border.width: 1
        border.color: Theme.separator
    }

    Bar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.grid * 3
        radius: 0
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.grid * 3
            anchors.rightMargin: Theme.grid * 2
            Text {
                Layout.fillWidth: true
                text: "Preview"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
            }
            IconButton { objectName: "close"; iconName: "close"; tip: "Close (Esc)" }
        }
    }

    // The hint sits on a pill of its own, readable over any skin.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: sideBar.top
        anchors.bottomMargin: Theme.grid * 2
        width: hint.implicitWidth + Theme.grid * 4
        height: hint.implicitHeight + Theme.grid * 2
        radius: height / 2
        color: Theme.toastBackground
        Text {
            id: hint
            anchors.centerIn: parent
            text: "Drag to turn the character"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }

    Bar {
        id: sideBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.grid * 3
        height: Theme.touch + Theme.grid * 4
        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.grid * 2
            spacing: Theme.grid * 2
            // Each button is titled by the face it turns to the viewer, as the flat editor names the
            // faces: "Left" is the character's right side, which btnRight's turn shows. The one
            // chosen last stays lit.
            RoundButton { objectName: "btnFront"; title: "Front"; tip: "Show the front"; mode: "radio"; group: "side"; selected: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            RoundButton { objectName: "btnBack"; title: "Back"; tip: "Show the back"; mode: "radio"; group: "side"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            RoundButton { objectName: "btnRight"; title: "Left"; tip: "Show the left face"; mode: "radio"; group: "side"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            RoundButton { objectName: "btnLeft"; title: "Right"; tip: "Show the right face"; mode: "radio"; group: "side"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
