import QtQuick

// The editors' right column: undo, redo and the layer switch, then (page 0 of the host's c1)
// the 3D preview (flat editor only), the whole-skin preview (body-part editor only), the
// body-part chooser, the scene preview, the view reset and the switch to another editor.
Rectangle {
    id: column
    property Item host
    property bool threeD: false
    property bool partEditor: false
    property bool uiBlocksTouch: true
    width: views.implicitWidth + Theme.grid * 2
    height: views.implicitHeight + Theme.grid * 2
    radius: Theme.radiusPanel
    color: Theme.panel
    opacity: 0.96
    Column {
        id: views
        anchors.centerIn: parent
        spacing: Theme.grid / 2
        IconButton { objectName: "btnBack"; iconName: "undo" }
        IconButton { objectName: "btnNext"; iconName: "redo" }
        IconButton { objectName: "btnSkinOrCloth"; iconName: "layers" }
        Column {
            visible: column.host === null || column.host.c1 === 0
            spacing: Theme.grid / 2
            IconButton { objectName: "btnShowModule"; iconName: "model3d"; visible: !column.threeD }
            IconButton { objectName: "btnPreview"; iconName: "eye"; visible: column.partEditor }
            IconButton { objectName: "btnSelected"; iconName: "parts" }
            IconButton { objectName: "btnSkinScenes"; iconName: "scene" }
            IconButton { objectName: column.threeD ? "btnResetRotate" : "btnReset"; iconName: "reset" }
            IconButton { objectName: "btnSwitchEditModule"; iconName: "switch" }
        }
    }
}
