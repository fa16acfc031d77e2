import QtQuick

// The start-up panel: the product and a character picture, and a progress line over the wait
// (the controller "progress" in percent). A click or a key skips the wait.
UiWindow {
    id: root
    property int progress: 0
    property int progressPages: 101

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    StartBrand {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.grid * 8
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.grid * 20
        spacing: Theme.grid * 2
        Rectangle {
            id: track
            width: 480
            height: Theme.grid
            radius: height / 2
            color: Theme.separator
            Rectangle {
                width: track.width * root.progress / 100
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Click or press a key to go on"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
}
