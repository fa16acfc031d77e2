import QtQuick
import QtQuick.Controls.Basic
import Quillmar.Native

// One card of My Skins: the list picture on white, the name on one line, the size as a chip and a
// bin; the file's path is the card's tooltip. The card is a button, so the list marks the selected
// one with an amber border.
UiButton {
    id: card
    property bool uiBlocksTouch: true
    width: 340
    height: 432

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPanel
        color: Theme.panel
        border.width: 2
        border.color: card.selected ? Theme.accent : Theme.separator
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressedOverlay
            visible: card.pressed || hover.containsMouse
        }
    }
    UiLoader {
        id: picture
        objectName: "ivSkin"
        checker: false
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Theme.grid * 2
        width: parent.width - Theme.grid * 4
        height: width
    }
    UiText {
        id: name
        objectName: "tvName"
        anchors.left: parent.left
        anchors.right: remove.left
        anchors.top: picture.bottom
        anchors.leftMargin: Theme.grid * 2
        anchors.topMargin: Theme.grid
        height: Theme.touch / 2
        font.bold: true
    }
    Rectangle {
        anchors.left: parent.left
        anchors.top: name.bottom
        anchors.leftMargin: Theme.grid * 2
        width: size.implicitWidth + Theme.grid * 2
        height: 32
        radius: 16
        color: Theme.panelRaised
        visible: size.text !== ""
        UiText {
            id: size
            objectName: "tvSize"
            anchors.centerIn: parent
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
    IconButton {
        id: remove
        objectName: "btnDelete"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.grid
        iconName: "trash"
        tip: "Delete (Del)"
    }
    UiText {
        id: path
        objectName: "tvPath"
        visible: false
    }

    // The pointer over the card, and not over a window above it (the dialogs take the hover).
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip {
        // Popups sit outside the scaled design root: scale them like it.
        scale: UiMetrics.scale
        transformOrigin: Popup.TopLeft
        x: Theme.grid * 2
        y: picture.y + picture.height - Theme.grid * 6
        visible: hover.containsMouse && path.text !== ""
        delay: 600
        padding: Theme.grid
        contentItem: Text {
            text: path.text
            width: card.width * 1.5
            wrapMode: Text.WrapAnywhere
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            color: Theme.text
        }
        background: Rectangle {
            radius: Theme.radiusButton
            color: Theme.toastBackground
            border.width: 1
            border.color: Theme.separator
        }
    }
}
