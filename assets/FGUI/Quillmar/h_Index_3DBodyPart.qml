import QtQuick
import QtQuick.Layouts

// The body-part editor: one body part, large, fills the middle (the scene shows through), with the
// same bars as the whole-model editor so the two read as one screen: the ways out on top, the tools
// with their size bars on the left, history, layer, part chooser, preview and view buttons on the
// right, the colours along the bottom.
UiWindow {
    id: root
    // c1: 0 bars shown, 1 side bars folded away to see the whole model.
    property int c1: 0
    property int c1Pages: 2
    // c5, c6, c7: 1 while the size bar of the brush, the eraser, the mosaic brush is open.
    property int c5: 0
    property int c5Pages: 2
    property int c6: 0
    property int c6Pages: 2
    property int c7: 0
    property int c7Pages: 2

    readonly property int sideTop: topBar.height + Theme.grid * 2
    readonly property int sizeBarX: Theme.grid * 2 + toolColumn.width + Theme.grid

    UiTransition {
        objectName: "brush_display"
        target: brushBar
        effect: "slide"
        duration: Theme.panelSlideSeconds
        dx: -Theme.grid * 6
        restX: root.sizeBarX
        restY: brushBar.y
    }
    UiTransition {
        objectName: "mosaic_display"
        target: mosaicBar
        effect: "slide"
        duration: Theme.panelSlideSeconds
        dx: -Theme.grid * 6
        restX: root.sizeBarX
        restY: mosaicBar.y
    }
    UiTransition {
        objectName: "rubber_display"
        target: clearBar
        effect: "slide"
        duration: Theme.panelSlideSeconds
        dx: -Theme.grid * 6
        restX: root.sizeBarX
        restY: clearBar.y
    }

    // A bar's background: a touch on it belongs to the UI, not to the model.
    component Bar: Rectangle {
        property bool uiBlocksTouch: true
        color: Qt.rgba(Theme.panel.r, Theme.panel.g, Theme.panel.b, 0.92)
        radius: Theme.radiusPanel
        border.width: 1
        border.color: Theme.separator
    }

    // A brush size: a square dot of 1, 2 or 3 cells.
    component SizeButton: UiButton {
        id: sizeButton
        mode: "radio"
        property int cells: 1
        width: Theme.touch
        height: Theme.touch
        Rectangle {
            anchors.centerIn: parent
            width: Theme.touch - Theme.grid
            height: width
            radius: width / 2
            color: sizeButton.selected ? Theme.accent : sizeButton.pressed ? Theme.pressedOverlay : "transparent"
        }
        Grid {
            anchors.centerIn: parent
            columns: sizeButton.cells
            spacing: 2
            Repeater {
                model: sizeButton.cells * sizeButton.cells
                Rectangle {
                    width: 30 / sizeButton.cells + 2
                    height: width
                    color: sizeButton.selected ? Theme.textOnAccent : Theme.text
                }
            }
        }
    }

    // A size bar beside its tool.
    component SizeBar: Bar {
        id: bar
        property string prefix: ""
        property string group: ""
        x: root.sizeBarX
        width: sizes.implicitWidth + Theme.grid * 2
        height: Theme.touch + Theme.grid * 2
        Row {
            id: sizes
            anchors.centerIn: parent
            SizeButton { objectName: bar.prefix + "1"; group: bar.group; cells: 1; selected: true }
            SizeButton { objectName: bar.prefix + "4"; group: bar.group; cells: 2 }
            SizeButton { objectName: bar.prefix + "9"; group: bar.group; cells: 3 }
        }
    }

    // A quick-colour slot: the swatch, ringed while selected.
    component ColorSlot: UiButton {
        id: slot
        property alias swatchName: swatch.objectName
        mode: "radio"
        group: "quick"
        width: Theme.touch
        height: Theme.touch
        Swatch {
            id: swatch
            anchors.centerIn: parent
            width: slot.selected ? Theme.swatch + Theme.grid : Theme.swatch
            height: width
            ring: slot.selected
        }
    }

    // --- Top bar: the ways out ---
    Bar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.grid * 3
        radius: 0
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.grid * 2
            anchors.rightMargin: Theme.grid * 2
            IconButton { objectName: "btnMenu"; iconName: "menu" }
            Item { Layout.fillWidth: true }
            IconButton { objectName: "btnCreateSkin"; iconName: "new" }
            IconButton { objectName: "btnSaveSkin"; iconName: "save" }
            IconButton { objectName: "btnSkinMarket"; iconName: "market" }
            IconButton { objectName: "btnShare"; iconName: "share" }
            IconButton { objectName: "btnSetting"; iconName: "settings" }
        }
    }

    // --- Left: the tools ---
    Bar {
        id: toolColumn
        visible: root.c1 === 0
        x: Theme.grid * 2
        y: root.sideTop
        width: tools.implicitWidth + Theme.grid * 2
        height: tools.implicitHeight + Theme.grid * 2
        Column {
            id: tools
            anchors.centerIn: parent
            ToolButton { id: drawTool; objectName: "btnDraw"; iconName: "brush"; title: "Brush"; mode: "radio"; group: "tool"; selected: true }
            ToolButton { id: mosaicTool; objectName: "btnMosaicDraw"; iconName: "mosaic"; title: "Mosaic"; mode: "radio"; group: "tool" }
            ToolButton { id: clearTool; objectName: "btnClearColor"; iconName: "eraser"; title: "Eraser"; mode: "radio"; group: "tool" }
            ToolButton { objectName: "btnFillColor"; iconName: "fill"; title: "Fill"; mode: "radio"; group: "tool" }
            ToolButton { objectName: "btnGetColor"; iconName: "picker"; title: "Picker"; mode: "radio"; group: "tool" }
        }
    }
    SizeBar {
        id: brushBar
        prefix: "btnPaintSize"
        group: "brushSize"
        visible: root.c1 === 0 && root.c5 === 1
        y: root.sideTop + Theme.grid + drawTool.y + (drawTool.height - height) / 2
    }
    SizeBar {
        id: mosaicBar
        prefix: "btnMosaicPaintSize"
        group: "mosaicSize"
        visible: root.c1 === 0 && root.c7 === 1
        y: root.sideTop + Theme.grid + mosaicTool.y + (mosaicTool.height - height) / 2
    }
    SizeBar {
        id: clearBar
        prefix: "btnClearSize"
        group: "clearSize"
        visible: root.c1 === 0 && root.c6 === 1
        y: root.sideTop + Theme.grid + clearTool.y + (clearTool.height - height) / 2
    }

    // --- Right: history, layer, parts, view and the other editors ---
    Bar {
        id: viewColumn
        visible: root.c1 === 0
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid * 2
        y: root.sideTop
        width: views.implicitWidth + Theme.grid * 2
        height: views.implicitHeight + Theme.grid * 2
        Column {
            id: views
            anchors.centerIn: parent
            ToolButton { objectName: "btnBack"; iconName: "undo"; title: "Undo" }
            ToolButton { objectName: "btnNext"; iconName: "redo"; title: "Redo" }
            ToolButton { id: layerButton; objectName: "btnSkinOrCloth"; iconName: "layers"; title: selected ? "Overlay" : "Base" }
            ToolButton { objectName: "btnSelected"; iconName: "parts"; title: "Part" }
            ToolButton { objectName: "btnPreview"; iconName: "model3d"; title: "Preview" }
            ToolButton { objectName: "btnResetRotate"; iconName: "reset"; title: "Reset" }
            ToolButton { objectName: "btnSkinScenes"; iconName: "scene"; title: "Scene" }
            ToolButton { objectName: "btnSwitchEditModule"; iconName: "switch"; title: "Editor" }
        }
    }

    // Folds the side bars away and back (page 1 of c1), to see the whole part. Under the tools: the
    // right column is one button longer than the whole-model editor's.
    IconButton {
        id: foldButton
        property bool uiBlocksTouch: true
        anchors.left: parent.left
        anchors.leftMargin: Theme.grid * 2
        anchors.bottom: colorBar.top
        anchors.bottomMargin: Theme.grid * 2
        iconName: "eye"
        selected: root.c1 === 1
        onClicked: root.c1 = root.c1 === 0 ? 1 : 0
    }
    // Which layer is being painted, always in sight.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: topBar.bottom
        anchors.topMargin: Theme.grid * 2
        width: layerText.implicitWidth + Theme.grid * 4
        height: 48
        radius: height / 2
        color: layerButton.selected ? Theme.accent : Qt.rgba(Theme.panel.r, Theme.panel.g, Theme.panel.b, 0.85)
        Text {
            id: layerText
            anchors.centerIn: parent
            text: layerButton.selected ? "Painting the overlay" : "Painting the base layer"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            color: layerButton.selected ? Theme.textOnAccent : Theme.text
        }
    }

    // --- Bottom: the current colour, five quick colours and the colour panel ---
    Bar {
        id: colorBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.touch + Theme.grid * 6
        radius: 0
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.grid * 3
            anchors.rightMargin: Theme.grid * 3
            spacing: Theme.grid
            Swatch {
                objectName: "ShowColor"
                Layout.preferredWidth: Theme.touch
                Layout.preferredHeight: Theme.touch
                fillColor: "red"
            }
            Rectangle {
                Layout.preferredWidth: 2
                Layout.preferredHeight: Theme.touch - Theme.grid * 2
                color: Theme.separator
            }
            Item { Layout.fillWidth: true }
            ColorSlot { objectName: "BtnColor1"; swatchName: "QuickColor1"; selected: true }
            ColorSlot { objectName: "BtnColor2"; swatchName: "QuickColor2" }
            ColorSlot { objectName: "BtnColor3"; swatchName: "QuickColor3" }
            ColorSlot { objectName: "BtnColor4"; swatchName: "QuickColor4" }
            ColorSlot { objectName: "BtnColor5"; swatchName: "QuickColor5" }
            Item { Layout.fillWidth: true }
            IconButton { objectName: "colorDisk"; iconName: "palette" }
        }
    }
}
