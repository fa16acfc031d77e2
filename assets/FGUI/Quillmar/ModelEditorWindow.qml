import QtQuick

// The 3D editors' window: the model is drawn in the free middle ("editArea", the camera's
// viewport; nothing is drawn there, so the 3D scene shows through), under the strip where the
// tools' size bars open. Around it: the top bar, the tool column on the left, the view column on
// the right and five quick colours along the bottom. The whole-model editor and the body-part
// editor are this window; the body-part one sets partEditor.
UiWindow {
    id: root
    // The body-part editor's view column also offers the preview of the whole skin.
    property bool partEditor: false
    // Tool-bar page; the layer switch returns it to 0.
    property int c1: 0
    property int c1Pages: 2
    // Size bars of the brush, the eraser and the mosaic brush: page 1 open.
    property int c5: 0
    property int c5Pages: 2
    property int c6: 0
    property int c6Pages: 2
    property int c7: 0
    property int c7Pages: 2

    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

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
    }

    ViewColumn {
        id: views
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid * 2
        y: topBar.height + Theme.grid * 3
        host: root
        threeD: true
        partEditor: root.partEditor
    }

    // Below the strip of the size bars, between the columns and the bars.
    Item {
        objectName: "editArea"
        x: tools.x + tools.width + Theme.grid * 2
        y: tools.y + Theme.sizeStripHeight + Theme.grid
        width: views.x - Theme.grid * 2 - x
        height: colours.y - Theme.grid * 2 - y
    }

    QuickColorBar {
        id: colours
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        slots: 5
    }
}
