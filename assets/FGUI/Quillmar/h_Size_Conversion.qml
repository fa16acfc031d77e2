import QtQuick
import QtQuick.Layouts

// 64 to 128 pixels: a 64-pixel skin picked from the pictures is shown on the character (the scene
// shows through the frame) and converted into a 128-pixel skin that goes to the Pictures folder.
UiWindow {
    id: root

    readonly property real frameTop: topBar.height + Theme.grid * 3
    readonly property real frameBottom: panel.y - Theme.grid * 3

    component Backdrop: Rectangle {
        property bool uiBlocksTouch: true
        color: Theme.background
    }
    Backdrop { x: 0; y: 0; width: root.width; height: root.frameTop }
    Backdrop { x: 0; y: root.frameBottom; width: root.width; height: root.height - y }
    Backdrop { x: 0; y: root.frameTop; width: Theme.grid * 3; height: root.frameBottom - root.frameTop }
    Backdrop {
        x: root.width - Theme.grid * 3
        y: root.frameTop
        width: Theme.grid * 3
        height: root.frameBottom - root.frameTop
    }

    Item {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.grid * 3
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.separator
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.grid
            anchors.rightMargin: Theme.grid
            spacing: Theme.grid
            IconButton { objectName: "btnClose"; iconName: "close"; tip: "Close (Esc)" }
            Text {
                Layout.fillWidth: true
                text: "64 to 128 pixels"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
            }
            IconButton { objectName: "btnShare"; iconName: "share"; tip: "Share" }
        }
    }

    // Where the character stands.
    Rectangle {
        objectName: "modelAnchor"
        x: Theme.grid * 3
        y: root.frameTop
        width: root.width - Theme.grid * 6
        height: root.frameBottom - root.frameTop
        color: "transparent"
        border.width: 2
        border.color: Theme.separator
    }

    Rectangle {
        id: panel
        property bool uiBlocksTouch: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.grid * 3
        height: 360
        radius: Theme.radiusPanel
        color: Theme.panel
        border.width: 1
        border.color: Theme.separator

        // The picked skin, and the button that picks one.
        UiButton {
            id: pick
            objectName: "btnSelectSkin"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: Theme.grid * 3
            width: height
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusButton
                color: Theme.panelRaised
                border.width: 2
                border.color: pick.pressed ? Theme.accent : Theme.separator
            }
            UiLoader {
                objectName: "IvLoader"
                anchors.fill: parent
                anchors.margins: Theme.grid
                visible: !empty.visible
            }
            Column {
                id: empty
                objectName: "ivSelectSkin"
                anchors.centerIn: parent
                width: parent.width - Theme.grid * 4
                spacing: Theme.grid
                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "gallery" }
                UiText {
                    objectName: "tvNoImage"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textSecondary
                    text: "Choose a 64-pixel skin"
                }
            }
        }
        Column {
            anchors.left: pick.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.grid * 3
            anchors.rightMargin: Theme.grid * 3
            spacing: Theme.grid * 2
            UiText {
                width: parent.width
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                text: "Every pixel becomes a 2 x 2 block, so the skin looks the same at 128 x 128. The result goes to Pictures/Quillmar."
            }
            RoundButton {
                objectName: "btnChange"
                width: parent.width
                primary: true
                iconName: "switch"
                title: "Convert"
            }
        }
    }
}
