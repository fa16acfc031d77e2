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
            IconButton { objectName: "close"; iconName: "close" }
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: sideBar.top
        anchors.bottomMargin: Theme.grid * 2
        text: "Drag to turn the character"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        color: Theme.textSecondary
    }

    Bar {
        id: sideBar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.grid * 4
        width: sides.implicitWidth + Theme.grid * 4
        height: Theme.touch + Theme.grid * 4
        RowLayout {
            id: sides
            anchors.centerIn: parent
            spacing: Theme.grid * 2
            RoundButton { objectName: "btnFront"; title: "Front" }
            RoundButton { objectName: "btnBack"; title: "Back" }
            RoundButton { objectName: "btnLeft"; title: "Left" }
            RoundButton { objectName: "btnRight"; title: "Right" }
        }
    }
}
