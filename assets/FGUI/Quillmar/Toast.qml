import QtQuick

// The toast: one line in a dark pill near the bottom.
Item {
    id: toast
    property string text: ""
    width: 720
    height: Theme.touch
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(label.implicitWidth + Theme.grid * 8, toast.width - Theme.grid * 8)
        height: Theme.touch - Theme.grid
        radius: height / 2
        color: Theme.toastBackground
        border.width: 1
        border.color: Theme.separator
        Text {
            id: label
            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, toast.width - Theme.grid * 12)
            text: toast.text
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            color: Theme.text
        }
    }
}
