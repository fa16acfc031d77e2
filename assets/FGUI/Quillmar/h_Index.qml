import QtQuick
import QtQuick.Layouts

// The flat editor's main panel. The flat grid of the chosen face, its frames and the small live
// preview are scene objects drawn under this panel: it leaves their places empty and marks them
// with anchors (anchorPlane, anchorPreview, and anchorMask... for the masks), from which the
// controller places the scene objects.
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

    // The places of the scene objects (nothing drawn).
    Item {
        id: middle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: faces.top
        // Beside the grid, clear of the size bars that open from the tools.
        Item {
            objectName: "anchorPreview"
            anchors.right: parent.right
            anchors.rightMargin: 128
            y: Theme.grid * 2
            width: 140
            height: 180
        }
        // The grid's centre: low enough that the tallest faces (12 texels) clear the live preview,
        // high enough that they clear the face buttons.
        Item {
            objectName: "anchorPlane"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: Theme.grid * 12
            width: 420
            height: 420
        }
        Item { objectName: "anchorMaskTop"; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 1; height: 1 }
    }
    Item { objectName: "anchorMaskDraw"; x: tools.x + Theme.touch * 2; y: tools.y + Theme.touch / 2; width: 1; height: 1 }
    Item { objectName: "anchorMaskMosaicDraw"; x: tools.x + Theme.touch * 2; y: tools.y + Theme.touch * 1.7; width: 1; height: 1 }
    Item { objectName: "anchorMaskClear"; x: tools.x + Theme.touch * 2; y: tools.y + Theme.touch * 3; width: 1; height: 1 }

    // The six faces of the chosen part.
    Rectangle {
        id: faces
        property bool uiBlocksTouch: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: colours.top
        height: Theme.touch + Theme.grid * 2
        color: Theme.background
        Item { objectName: "anchorMaskBottom"; anchors.centerIn: parent; width: 1; height: 1 }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.grid * 2
            anchors.rightMargin: Theme.grid * 2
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
                    mode: "radio"
                    group: "face"
                    selected: index === 0
                    Layout.fillWidth: true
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
