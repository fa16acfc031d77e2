import QtQuick
import QtQuick.Layouts

// A reaction of the skin detail as a toggle chip: an icon and its counter text (the text control is
// named by `counterName`); selected shows it amber, hover a lighter chip.
UiButton {
    id: chip
    mode: "check"
    property string iconName: ""
    property string counterName: ""
    implicitWidth: row.implicitWidth + Theme.grid * 6
    implicitHeight: Theme.touch - Theme.grid

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.selected ? Theme.accent : chip.hovered ? Theme.panelHover : Theme.panelRaised
        border.width: chip.selected ? 0 : 2
        border.color: Theme.separator
    }
    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.grid
        Icon {
            name: chip.iconName
            tint: chip.selected ? Theme.textOnAccent : Theme.text
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
        }
        UiText {
            objectName: chip.counterName
            text: "0"
            font.bold: true
            color: chip.selected ? Theme.textOnAccent : Theme.text
        }
    }
}
