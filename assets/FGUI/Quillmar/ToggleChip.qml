import QtQuick
import QtQuick.Layouts

// A pill that toggles (mode "check"); selected shows it amber, hover a lighter pill. Used for
// counters, switches and the face row.
UiButton {
    id: control
    mode: "check"
    property string iconName: ""
    implicitWidth: row.implicitWidth + Theme.grid * 5
    implicitHeight: Theme.touch - Theme.grid * 2

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.selected ? Theme.accent : control.hovered ? Theme.panelHover : Theme.panelRaised
        border.width: control.selected ? 0 : 2
        border.color: Theme.separator
    }
    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.grid
        Icon {
            visible: control.iconName !== ""
            name: control.iconName
            tint: control.selected ? Theme.textOnAccent : Theme.text
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
        }
        Text {
            text: control.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            color: control.selected ? Theme.textOnAccent : Theme.text
        }
    }
}
