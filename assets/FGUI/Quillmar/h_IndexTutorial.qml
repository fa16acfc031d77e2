import QtQuick

// The tutorial's frame in the editor: a dimmed backdrop with a close cross; the tutorial player
// opens on top of it.
UiWindow {
    id: root
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        property bool uiBlocksTouch: true
        // Takes the presses and the hover, so nothing under the window reacts.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    IconButton {
        objectName: "btnClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.grid * 2
        iconName: "close"
        tip: "Close (Esc)"
    }
}
