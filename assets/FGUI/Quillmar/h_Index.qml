import QtQuick

// The flat editor's main panel. The flat grid of the chosen face, its frames and the small live
// preview are scene objects drawn under this panel, in its free middle ("editArea", the camera's
// viewport): the top of the middle is a strip where the tools' size bars open and the live
// preview stands ("anchorPreview"); the grid fits the rest ("anchorPlane"). The controller places
// the scene objects at these anchors, so nothing of the panel covers the grid.
UiWindow {
    id: root
    property int c1: 0
    property int c1Pages: 2
    property int c5: 0
    property int c5Pages: 2
    property int c6: 0
    property int c6Pages: 2
    property int c7: 0
    property int c7Pages: 2
    // The strip: the size bar's height, and room for the live preview beside it.
    readonly property int stripHeight: Theme.sizeStripHeight + Theme.grid * 5

    EditorTopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    EditorTools {
        id: tools
        host: root
        x: Theme.grid * 2
        y: topBar.height + Theme.grid * 3
        z: 3
    }

    ViewColumn {
        id: views
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid * 2
        y: topBar.height + Theme.grid * 3
        host: root
        z: 3
    }

    // The free middle (nothing drawn): the places of the scene objects. In a landscape window it
    // is no wider than a little more than its height, centred: the grid, which fits the height,
    // loses nothing, and the live preview at its right end stays near the camera's axis, where
    // the perspective does not stretch it.
    Item {
        id: middle
        objectName: "editArea"
        readonly property real freeLeft: tools.x + tools.width + Theme.grid * 2
        readonly property real freeWidth: views.x - Theme.grid * 2 - freeLeft
        x: freeLeft + (freeWidth - width) / 2
        y: tools.y
        width: Math.min(freeWidth, height * 1.2)
        height: faces.y - Theme.grid * 2 - y
        // Beside the size bar, at the right end of the strip.
        Item {
            objectName: "anchorPreview"
            anchors.right: parent.right
            y: 0
            width: Math.min(Theme.touch * 2, parent.width - tools.sizeBarWidth - Theme.grid)
            height: root.stripHeight
        }
        // What the strip leaves: the grid and its frame fit here at their rest zoom.
        Item {
            objectName: "anchorPlane"
            x: 0
            y: root.stripHeight + Theme.grid
            width: parent.width
            height: parent.height - y
        }
        Item { objectName: "anchorMaskTop"; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 1; height: 1 }
    }
    Item { objectName: "anchorMaskDraw"; x: middle.x + Theme.touch; y: tools.y + Theme.touch / 2; width: 1; height: 1 }
    Item { objectName: "anchorMaskMosaicDraw"; x: middle.x + Theme.touch; y: tools.y + Theme.touch / 2; width: 1; height: 1 }
    Item { objectName: "anchorMaskClear"; x: middle.x + Theme.touch; y: tools.y + Theme.touch / 2; width: 1; height: 1 }

    // The six faces of the chosen part: equal buttons, grouped in the middle.
    Rectangle {
        id: faces
        property bool uiBlocksTouch: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: colours.top
        height: Theme.touch + Theme.grid * 2
        color: Theme.background
        Item { objectName: "anchorMaskBottom"; anchors.centerIn: parent; width: 1; height: 1 }
        Row {
            id: faceRow
            readonly property real chipWidth:
                Math.min(Theme.touch * 2, (faces.width - Theme.grid * 4 - spacing * 5) / 6)
            anchors.centerIn: parent
            spacing: Theme.grid
            Repeater {
                model: [
                    { name: "SurfaceFront", title: "Front" }, { name: "SurfaceBack", title: "Back" },
                    { name: "SurfaceLeft", title: "Left" }, { name: "SurfaceRight", title: "Right" },
                    { name: "SurfaceTop", title: "Top" }, { name: "SurfaceBottom", title: "Bottom" }
                ]
                ToggleChip {
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    title: modelData.title
                    tip: modelData.title + " face"
                    mode: "radio"
                    group: "face"
                    selected: index === 0
                    width: faceRow.chipWidth
                    height: Theme.touch
                }
            }
        }
    }

    QuickColorBar {
        id: colours
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        slots: 7
    }
}
