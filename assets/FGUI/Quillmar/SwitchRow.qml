import QtQuick

// A settings row: a label on the left and an on/off switch on the right; the whole row is the
// button (mode "check", selected = on).
UiButton {
    id: row
    mode: "check"
    property string iconName: ""
    implicitWidth: 592
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusButton
        color: row.pressed ? Theme.pressedOverlay : "transparent"
    }
    Icon {
        id: icon
        visible: row.iconName !== ""
        name: row.iconName
        anchors.left: parent.left
        anchors.leftMargin: Theme.grid
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        tint: Theme.textSecondary
    }
    Text {
        anchors.left: row.iconName !== "" ? icon.right : parent.left
        anchors.leftMargin: Theme.grid * 2
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        color: Theme.text
    }
    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid
        anchors.verticalCenter: parent.verticalCenter
        width: 88
        height: 48
        radius: height / 2
        color: row.selected ? Theme.accent : Theme.separator
        Rectangle {
            width: 40
            height: 40
            radius: 20
            y: 4
            x: row.selected ? track.width - width - 4 : 4
            color: row.selected ? Theme.textOnAccent : Theme.text
        }
    }
}
