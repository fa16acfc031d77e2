import QtQuick
import QtQuick.Layouts

// The editor's settings: drawing and feedback switches and the mosaic brush's colour range.
// Nothing is kept until OK; the cross and Cancel leave the settings as they were.
CardDialog {
    id: root
    title: "Settings"
    closeName: "btnClose"
    primaryName: "btnOK"
    cancelName: "btnCancel"
    primaryTitle: "OK"
    cancelTitle: "Cancel"
    cardWidth: 600

    UiTransition {
        objectName: "quit"
        target: root
        effect: "quit"
        duration: Theme.quitSeconds
    }

    component SectionTitle: Text {
        width: parent ? parent.width : 0
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        font.bold: true
        color: Theme.textSecondary
    }

    // One switch: what it does on the left, an On/Off chip on the right.
    component SwitchRow: Item {
        id: row
        property string label: ""
        property string hint: ""
        property alias switchName: chip.objectName
        width: parent ? parent.width : 0
        height: Theme.touch
        Column {
            anchors.left: parent.left
            anchors.right: chip.left
            anchors.rightMargin: Theme.grid * 2
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: row.label
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                visible: row.hint !== ""
                text: row.hint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption - 4
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
        }
        ToggleChip {
            id: chip
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 136
            title: selected ? "On" : "Off"
        }
    }

    component Separator: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.separator
    }

    SectionTitle { text: "DRAWING" }
    SwitchRow {
        label: "Mirror drawing"
        hint: "Strokes repeat on the other side"
        switchName: "btnMirror"
    }
    SwitchRow {
        label: "Grid lines"
        hint: "Pixel grid on the models and flat view"
        switchName: "btnGrid"
    }
    Separator {}
    SectionTitle { text: "FEEDBACK" }
    SwitchRow {
        label: "Sounds"
        hint: "Button clicks and the colour disk"
        switchName: "btnSound"
    }
    SwitchRow {
        label: "Vibration"
        hint: "A short buzz when a stroke starts"
        switchName: "btnVibrate"
    }
    Separator {}
    SectionTitle { text: "MOSAIC BRUSH" }
    Item {
        width: parent.width
        height: Theme.touch
        Column {
            anchors.left: parent.left
            anchors.right: stepper.left
            anchors.rightMargin: Theme.grid * 2
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: "Colour range"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.text
            }
            Text {
                width: parent.width
                text: "Brightness spread of its pixels"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption - 4
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
        }
        Row {
            id: stepper
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.grid
            RoundButton {
                objectName: "btnReduce"
                title: "\u2212"
                implicitWidth: Theme.touch
            }
            Rectangle {
                width: 96
                height: Theme.touch
                radius: Theme.radiusButton
                color: Theme.background
                border.width: 1
                border.color: Theme.separator
                UiText {
                    objectName: "tvColorRange"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                    text: "20"
                }
            }
            RoundButton {
                objectName: "btnAdd"
                title: "+"
                implicitWidth: Theme.touch
            }
        }
    }
}
