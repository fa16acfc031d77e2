import QtQuick

// The editors' right column: undo, redo and the layer switch, then (page 0 of the host's c1)
// the 3D preview (flat editor) or the whole-skin preview (body-part editor), the body-part
// chooser (flat and body-part editors) or the part visibility (3D editor), the scene preview, the
// view reset and the switch to another editor. Each button is captioned like the tools.
Rectangle {
    id: column
    property Item host
    property bool threeD: false
    property bool partEditor: false
    property bool uiBlocksTouch: true
    width: Theme.columnWidth
    height: views.implicitHeight + Theme.grid * 2
    radius: Theme.radiusPanel
    color: Theme.panel
    Column {
        id: views
        anchors.centerIn: parent
        spacing: Theme.grid / 2
        ToolButton { objectName: "btnBack"; iconName: "undo"; title: "Undo"; tip: "Undo (Ctrl+Z)" }
        ToolButton { objectName: "btnNext"; iconName: "redo"; title: "Redo"; tip: "Redo (Ctrl+Y)" }
        ToolButton { objectName: "btnSkinOrCloth"; iconName: "layers"; title: "Overlay"; tip: "Paint the overlay layer (L)" }
        Column {
            visible: column.host === null || column.host.c1 === 0
            spacing: Theme.grid / 2
            ToolButton {
                objectName: column.partEditor ? "btnPreview" : "btnShowModule"
                visible: !column.threeD || column.partEditor
                iconName: "model3d"
                title: "Preview"
                tip: "Preview the whole skin"
            }
            ToolButton {
                objectName: "btnSelected"
                iconName: column.threeD && !column.partEditor ? "eye" : "parts"
                title: column.threeD && !column.partEditor ? "Show" : "Part"
                tip: column.threeD && !column.partEditor ? "Show or hide body parts" : "Choose the body part"
            }
            ToolButton { objectName: "btnSkinScenes"; iconName: "scene"; title: "Scene"; tip: "Preview in the game's scene" }
            ToolButton { objectName: column.threeD ? "btnResetRotate" : "btnReset"; iconName: "reset"; title: "Reset"; tip: "Reset the view" }
            ToolButton { objectName: "btnSwitchEditModule"; iconName: "switch"; title: "Switch"; tip: "Switch to another editor" }
        }
    }
}
