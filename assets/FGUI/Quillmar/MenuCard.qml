import QtQuick

// A large entry of the menu: an icon over one word on a raised card; `primary` draws it amber,
// hover a lighter card.
UiButton {
    id: control
    property string iconName: ""
    property bool primary: false
    implicitWidth: Theme.touch * 3
    implicitHeight: Theme.touch * 2

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPanel
        color: control.primary ? (control.pressed ? Theme.accentPressed : Theme.accent)
             : control.hovered ? Theme.panelHover : Theme.panel
        border.width: control.primary ? 0 : 1
        border.color: Theme.separator
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressedOverlay
            visible: control.pressed && !control.primary
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.grid
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: control.iconName
            tint: control.primary ? Theme.textOnAccent : Theme.text
            width: 64
            height: 64
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: control.primary
            color: control.primary ? Theme.textOnAccent : Theme.text
        }
    }
}
