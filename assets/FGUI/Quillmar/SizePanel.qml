import QtQuick

// The size bar of a drawing tool: three radio buttons (1, 2 and 3 pixels square) in a rounded
// panel. The window names the buttons (`names`) and the radio group; the panel slides out of its
// tool button with the window's transition.
Rectangle {
    id: panel
    property var names: ["", "", ""]
    property string group: "size"
    property int selectedSize: 0
    property bool uiBlocksTouch: true
    width: row.width + Theme.grid * 2
    height: Theme.touch + Theme.grid * 2
    radius: Theme.radiusPanel
    color: Theme.panel
    border.width: 1
    border.color: Theme.separator

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.grid
        Repeater {
            model: 3
            UiButton {
                required property int index
                objectName: panel.names[index]
                mode: "radio"
                group: panel.group
                selected: index === panel.selectedSize
                width: Theme.touch
                height: Theme.touch
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.grid / 2
                    radius: Theme.radiusButton
                    color: parent.selected ? Theme.accent : parent.pressed ? Theme.pressedOverlay : "transparent"
                }
                // The brush footprint: 1, 2 or 3 cells.
                Grid {
                    anchors.centerIn: parent
                    columns: index + 1
                    spacing: 2
                    Repeater {
                        model: (index + 1) * (index + 1)
                        Rectangle {
                            width: 10
                            height: 10
                            radius: 2
                            color: parent.parent.selected ? Theme.textOnAccent : Theme.text
                        }
                    }
                }
            }
        }
    }
}
