import QtQuick

// A tool of a tool bar: icon in a disc with a caption under it. Selected: amber disc, dark icon.
UiButton {
    id: control
    property string iconName: ""
    implicitWidth: Theme.touch + Theme.grid * 2
    implicitHeight: Theme.touch + Theme.fontCaption + Theme.grid

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: Theme.touch - Theme.grid
        height: width
        radius: width / 2
        color: control.selected ? Theme.accent : control.pressed ? Theme.pressedOverlay : Theme.panelRaised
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
        text: control.title
        visible: text !== ""
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption - 4
        color: control.selected ? Theme.accent : Theme.textSecondary
    }
}
