import QtQuick

// The editor's settings: mirror drawing, grid lines, sounds, vibration (hidden on a device
// without it) and the mosaic range.
CardDialog {
    id: root
    title: "Settings"
    closeName: "btnClose"
    primaryName: "btnOK"
    showCancel: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    SwitchRow { objectName: "btnMirror"; title: "Mirror drawing"; iconName: "mirror"; width: parent.width }
    SwitchRow { objectName: "btnGrid"; title: "Grid lines"; iconName: "grid"; width: parent.width }
    SwitchRow { objectName: "btnSound"; title: "Sounds"; iconName: "sound"; width: parent.width }
    SwitchRow { objectName: "btnVibrate"; title: "Vibration"; iconName: "vibrate"; width: parent.width }
    Rectangle { width: parent.width; height: 1; color: Theme.separator }
    Item {
        width: parent.width
        height: Theme.touch
        UiText {
            anchors.left: parent.left
            anchors.leftMargin: Theme.grid
            anchors.verticalCenter: parent.verticalCenter
            text: "Mosaic colour range"
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.grid
            IconButton { objectName: "btnReduce"; iconName: "minus"; tip: "Narrower range" }
            UiText {
                objectName: "tvColorRange"
                width: 72
                height: Theme.touch
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                text: "20"
            }
            IconButton { objectName: "btnAdd"; iconName: "plus"; tip: "Wider range" }
        }
    }
}
