import QtQuick
import QtQuick.Layouts

// My Skins: the skins saved on this computer as a grid of cards; a card opens its skin, its bin
// asks to delete it.
UiWindow {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        property bool uiBlocksTouch: true
        // Takes the presses and the hover, so nothing under the window reacts.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }

    Rectangle {
        id: topBar
        property bool uiBlocksTouch: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.grid * 3
        color: Theme.background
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
            IconButton { objectName: "closeMySkin"; iconName: "close"; tip: "Close (Esc)" }
            Text {
                Layout.fillWidth: true
                text: "My Skins"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
            }
            IconButton { objectName: "btnAds"; iconName: "share"; tip: "Share" }
        }
    }

    UiList {
        objectName: "mySkinListView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.grid * 2
        columns: 2
        itemHeight: 440
        defaultItem: "ui://Quillmar/h_MySkins_resource"
    }

    UiText {
        id: emptyText
        objectName: "empty"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        width: parent.width - Theme.grid * 8
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle
        text: "No skins yet"
        visible: false
    }
    UiText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: emptyText.bottom
        anchors.topMargin: Theme.grid * 2
        width: emptyText.width
        visible: emptyText.visible
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        color: Theme.textSecondary
        text: "In an editor, press Save and choose To My Skins: the skin appears here."
    }
}
