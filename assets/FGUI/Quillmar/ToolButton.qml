import QtQuick

// A button of the editors' columns: an icon in a disc with its caption under it, in one touch
// target. Selected: amber disc, dark icon; hover: a lighter disc.
UiButton {
    id: control
    property string iconName: ""
    implicitWidth: Theme.touch + Theme.grid * 2
    implicitHeight: Theme.touch + Theme.grid * 2

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.grid / 2
        width: Theme.touch - Theme.grid * 2
        height: width
        radius: width / 2
        color: control.selected ? Theme.accent
             : control.pressed ? Theme.pressedOverlay
             : control.hovered ? Theme.panelHover : Theme.panelRaised
        Icon {
            anchors.centerIn: parent
            name: control.iconName
            tint: control.selected ? Theme.textOnAccent : Theme.text
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: disc.bottom
        anchors.topMargin: Theme.grid / 2
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: control.title
        visible: text !== ""
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption - 4
        color: control.selected ? Theme.accent : control.hovered ? Theme.text : Theme.textSecondary
    }
}
