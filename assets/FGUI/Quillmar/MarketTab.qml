import QtQuick

// One category tab of the market: its name, amber and underlined while selected.
UiButton {
    id: tab
    implicitWidth: 208
    implicitHeight: 72
    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.grid / 2
        radius: Theme.radiusButton
        color: tab.pressed ? Theme.pressedOverlay : "transparent"
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - Theme.grid * 2
        horizontalAlignment: Text.AlignHCenter
        text: tab.title
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: tab.selected
        color: tab.selected ? Theme.accent : Theme.textSecondary
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.grid * 4
        height: 4
        radius: 2
        color: Theme.accent
        visible: tab.selected
    }
}
