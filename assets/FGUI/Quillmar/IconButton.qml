import QtQuick

// A round icon button at touch size; selected shows the amber disc behind a dark icon, hover a
// faint disc.
UiButton {
    id: control
    property string iconName: ""
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - Theme.grid
        height: width
        radius: width / 2
        color: control.selected ? Theme.accent
             : control.pressed ? Theme.pressedOverlay
             : control.hovered ? Theme.hoverOverlay : "transparent"
    }
    Icon {
        anchors.centerIn: parent
        name: control.iconName
        tint: control.selected ? Theme.textOnAccent : Theme.text
    }
}
