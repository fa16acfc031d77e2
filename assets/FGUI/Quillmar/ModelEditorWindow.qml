import QtQuick

// The 3D editors' window: the model fills the middle (nothing is drawn there, so the 3D scene
// shows through), with the top bar, the tool column and its size bars on the left, the view
// column on the right and five quick colours along the bottom. The whole-model editor and the
// body-part editor are this window; the body-part one sets partEditor.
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
        host: root
        x: Theme.grid * 2
        y: topBar.height + Theme.grid * 3
    }

    ViewColumn {
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid * 2
        y: topBar.height + Theme.grid * 3
        host: root
        threeD: true
        partEditor: root.partEditor
    }

    QuickColorBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        slots: 5
    }
}
