import QtQuick

// A quick-colour slot: a radio button (group "quickColor") around a round swatch whose name
// the window gives (`swatchName`, e.g. "QuickColor1"). Selected shows the amber ring, hover a
// faint one.
UiButton {
    id: slot
    property string swatchName: ""
    mode: "radio"
    group: "quickColor"
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        id: ring
        anchors.centerIn: parent
        width: Math.min(slot.width, slot.height) - 4
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 4
        border.color: slot.selected ? Theme.accent : slot.hovered ? Theme.separator : "transparent"
    }
    Swatch {
        objectName: slot.swatchName
        anchors.centerIn: parent
        width: ring.width - 20
        height: width
    }
}
