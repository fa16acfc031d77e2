import QtQuick
import QtQuick.Layouts

// A rounded text button; `primary` draws it amber, `destructive` coral. Selected reads amber too.
UiButton {
    id: control
    property bool primary: false
    property bool destructive: false
    property string iconName: ""
    readonly property bool lit: primary || selected

    implicitWidth: Math.max(Theme.touch * 2, row.implicitWidth + Theme.grid * 6)
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusButton
        color: control.destructive ? Theme.danger
             : control.lit ? (control.pressed ? Theme.accentPressed : Theme.accent)
             : control.hovered ? Theme.panelHover : Theme.panelRaised
        border.width: control.lit || control.destructive ? 0 : 2
        border.color: Theme.separator
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressedOverlay
            visible: control.pressed && !control.lit
        }
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.grid
        Icon {
            visible: control.iconName !== ""
            name: control.iconName
            tint: control.lit || control.destructive ? Theme.textOnAccent : Theme.text
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
        }
        Text {
            text: control.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: control.lit
            color: control.lit || control.destructive ? Theme.textOnAccent : Theme.text
        }
    }
}
