import QtQuick
import QtQuick.Layouts

// The editors' bottom bar: `slots` quick colours (BtnColor1.. with QuickColor1..), the colour
// disk and the current colour (ShowColor).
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
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.grid * 2
        anchors.rightMargin: Theme.grid * 2
        spacing: 0
        Repeater {
            model: bar.slots
            ColorSlot {
                required property int index
                objectName: "BtnColor" + (index + 1)
                swatchName: "QuickColor" + (index + 1)
                selected: index === 0
                Layout.preferredWidth: bar.slots > 5 ? 72 : Theme.touch
                Layout.preferredHeight: bar.slots > 5 ? 72 : Theme.touch
            }
        }
        Item { Layout.fillWidth: true }
        IconButton { objectName: "colorDisk"; iconName: "palette" }
        Swatch {
            objectName: "ShowColor"
            Layout.preferredWidth: Theme.touch - Theme.grid
            Layout.preferredHeight: Theme.touch - Theme.grid
            ring: true
        }
    }
}
