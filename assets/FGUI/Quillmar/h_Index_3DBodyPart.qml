import QtQuick
import QtQuick.Layouts

// The body-part editor: one body part, large, fills the middle (nothing is drawn there, so the 3D
// scene shows through), with the same bars as the whole-model editor so the two read as one
// screen: the top bar, the tool column on the left and its size bars, the view column on the
// right (with the part chooser and the preview of the whole skin) and the quick colours along the
// bottom.
UiWindow {
    id: root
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
    UiTransition {
        objectName: "brush_display"; target: brushSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: toolColumn.x + toolColumn.width + Theme.grid; restY: brushSizes.y
    }
    UiTransition {
        objectName: "mosaic_display"; target: mosaicSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: toolColumn.x + toolColumn.width + Theme.grid; restY: mosaicSizes.y
    }
    UiTransition {
        objectName: "rubber_display"; target: eraserSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: toolColumn.x + toolColumn.width + Theme.grid; restY: eraserSizes.y
    }

    // Top bar
    Rectangle {
        id: topBar
        property bool uiBlocksTouch: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.grid * 3
        color: Theme.background
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.separator
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.grid
            anchors.rightMargin: Theme.grid
            spacing: 0
            IconButton { objectName: "btnMenu"; iconName: "menu" }
            IconButton { objectName: "btnCreateSkin"; iconName: "new" }
            IconButton { objectName: "btnSaveSkin"; iconName: "save" }
            Item { Layout.fillWidth: true }
            IconButton { objectName: "btnSkinMarket"; iconName: "market" }
            IconButton { objectName: "btnShare"; iconName: "share" }
            IconButton { objectName: "btnSetting"; iconName: "settings" }
        }
    }

    // Tools, over their size bars so the bars slide out from under them
    Rectangle {
        id: toolColumn
        property bool uiBlocksTouch: true
        z: 2
        x: Theme.grid * 2
        y: topBar.height + Theme.grid * 3
        width: tools.implicitWidth + Theme.grid * 2
        height: tools.implicitHeight + Theme.grid * 2
        radius: Theme.radiusPanel
        color: Theme.panel
        opacity: 0.96
        Column {
            id: tools
            anchors.centerIn: parent
            spacing: Theme.grid / 2
            ToolButton { id: brushTool; objectName: "btnDraw"; iconName: "brush"; title: "Brush"; mode: "radio"; group: "tool"; selected: true }
            ToolButton { id: mosaicTool; objectName: "btnMosaicDraw"; iconName: "mosaic"; title: "Mosaic"; mode: "radio"; group: "tool" }
            ToolButton { id: eraserTool; objectName: "btnClearColor"; iconName: "eraser"; title: "Eraser"; mode: "radio"; group: "tool" }
            ToolButton { objectName: "btnFillColor"; iconName: "fill"; title: "Fill"; mode: "radio"; group: "tool" }
            ToolButton { objectName: "btnGetColor"; iconName: "picker"; title: "Picker"; mode: "radio"; group: "tool" }
        }
    }

    SizePanel {
        id: brushSizes
        x: toolColumn.x + toolColumn.width + Theme.grid
        y: toolColumn.y + tools.y + brushTool.y
        visible: root.c5 === 1
        names: ["btnPaintSize1", "btnPaintSize4", "btnPaintSize9"]
        group: "brushSize"
    }
    SizePanel {
        id: mosaicSizes
        x: toolColumn.x + toolColumn.width + Theme.grid
        y: toolColumn.y + tools.y + mosaicTool.y
        visible: root.c7 === 1
        names: ["btnMosaicPaintSize1", "btnMosaicPaintSize4", "btnMosaicPaintSize9"]
        group: "mosaicSize"
    }
    SizePanel {
        id: eraserSizes
        x: toolColumn.x + toolColumn.width + Theme.grid
        y: toolColumn.y + tools.y + eraserTool.y
        visible: root.c6 === 1
        names: ["btnClearSize1", "btnClearSize4", "btnClearSize9"]
        group: "eraserSize"
    }

    // View and history
    Rectangle {
        id: viewColumn
        property bool uiBlocksTouch: true
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid * 2
        y: topBar.height + Theme.grid * 3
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
                visible: root.c1 === 0
                spacing: Theme.grid / 2
                IconButton { objectName: "btnSelected"; iconName: "parts" }
                IconButton { objectName: "btnPreview"; iconName: "model3d" }
                IconButton { objectName: "btnSkinScenes"; iconName: "scene" }
                IconButton { objectName: "btnResetRotate"; iconName: "reset" }
                IconButton { objectName: "btnSwitchEditModule"; iconName: "switch" }
            }
        }
    }

    // Quick colours, the colour disk and the current colour
    Rectangle {
        id: bottomBar
        property bool uiBlocksTouch: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.touch + Theme.grid * 5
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
                model: 5
                ColorSlot {
                    required property int index
                    objectName: "BtnColor" + (index + 1)
                    swatchName: "QuickColor" + (index + 1)
                    selected: index === 0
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
}
