import QtQuick

// The editors' bottom bar: `slots` quick colours (BtnColor1.. with QuickColor1..) and the colour
// disk, which shows the current colour (ShowColor) round its icon. One group of touch-size
// buttons, centred, so in a wide window the quick colours stay beside the palette.
Rectangle {
    id: bar
    property int slots: 5
    property bool uiBlocksTouch: true
    implicitHeight: Theme.touch + Theme.grid * 5
    color: Theme.background
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.separator
    }
    Row {
        anchors.centerIn: parent
        spacing: bar.slots > 5 ? 0 : Theme.grid
        Repeater {
            model: bar.slots
            ColorSlot {
                required property int index
                objectName: "BtnColor" + (index + 1)
                swatchName: "QuickColor" + (index + 1)
                tip: "Quick colour " + (index + 1)
                selected: index === 0
            }
        }
        UiButton {
            id: disk
            objectName: "colorDisk"
            tip: "Colour panel"
            width: Theme.touch
            height: Theme.touch
            // The current colour round a dark plate that carries the palette icon.
            Swatch {
                objectName: "ShowColor"
                anchors.centerIn: parent
                width: Theme.touch - Theme.grid
                height: width
                ring: true
            }
            Rectangle {
                anchors.centerIn: parent
                width: Theme.iconSize + Theme.grid
                height: width
                radius: width / 2
                color: disk.pressed ? Theme.panelRaised : disk.hovered ? Theme.panelHover : Theme.panel
                Icon {
                    anchors.centerIn: parent
                    width: Theme.iconSize - Theme.grid
                    height: width
                    name: "palette"
                }
            }
        }
    }
}
