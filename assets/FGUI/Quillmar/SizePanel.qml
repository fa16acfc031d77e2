import QtQuick

// The size bar of a drawing tool: three radio buttons (1, 2 and 3 pixels square) in an opaque
// rounded panel. The window names the buttons (`names`) and the radio group; the panel slides out
// of its tool's column with the window's transition.
Rectangle {
    id: panel
    property var names: ["", "", ""]
    property string group: "size"
    property string toolName: ""
    property int selectedSize: 0
    property bool uiBlocksTouch: true
    width: row.width + Theme.grid * 2
    height: Theme.sizeStripHeight
    radius: Theme.radiusPanel
    color: Theme.panel
    border.width: 1
    border.color: Theme.separator

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.grid / 2
        Repeater {
            model: 3
            UiButton {
                id: size
                required property int index
                objectName: panel.names[index]
                mode: "radio"
                group: panel.group
                selected: index === panel.selectedSize
                tip: panel.toolName + " " + (index + 1) + " × " + (index + 1) + " (" + (index + 1) + ")"
                width: Theme.touch
                height: Theme.touch
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.grid / 2
                    radius: Theme.radiusButton
                    color: size.selected ? Theme.accent
                         : size.pressed ? Theme.pressedOverlay
                         : size.hovered ? Theme.hoverOverlay : "transparent"
                }
                // The brush footprint: 1, 2 or 3 cells.
                Grid {
                    anchors.centerIn: parent
                    columns: size.index + 1
                    spacing: 2
                    Repeater {
                        model: (size.index + 1) * (size.index + 1)
                        Rectangle {
                            width: 10
                            height: 10
                            radius: 2
                            color: size.selected ? Theme.textOnAccent : Theme.text
                        }
                    }
                }
            }
        }
    }
}
