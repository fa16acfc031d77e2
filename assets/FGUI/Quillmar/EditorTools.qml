import QtQuick

// The editors' tool column (brush, mosaic, eraser, fill, picker as one radio group) with the
// three size bars and their opening transitions. The bars show on page 1 of the host window's
// controllers c5 (brush), c7 (mosaic) and c6 (eraser). They open beside the column in the strip
// at the top of the free middle (`stripX` to the right of the column's left edge), which the
// editing area leaves free, so an open bar never covers the canvas.
Item {
    id: tools
    property Item host
    property real stripX: column.width + Theme.grid * 2
    // The width an open size bar takes in the strip.
    readonly property real sizeBarWidth: brushSizes.width
    width: column.width
    height: column.height

    UiTransition {
        objectName: "brush_display"; target: brushSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: tools.stripX; restY: 0
    }
    UiTransition {
        objectName: "mosaic_display"; target: mosaicSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: tools.stripX; restY: 0
    }
    UiTransition {
        objectName: "rubber_display"; target: eraserSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: tools.stripX; restY: 0
    }

    // Over the size bars, so they slide out from under it.
    Rectangle {
        id: column
        property bool uiBlocksTouch: true
        z: 2
        width: Theme.columnWidth
        height: buttons.implicitHeight + Theme.grid * 2
        radius: Theme.radiusPanel
        color: Theme.panel
        Column {
            id: buttons
            anchors.centerIn: parent
            spacing: Theme.grid / 2
            ToolButton { objectName: "btnDraw"; iconName: "brush"; title: "Brush"; tip: "Brush (B)"; mode: "radio"; group: "tool"; selected: true }
            ToolButton { objectName: "btnMosaicDraw"; iconName: "mosaic"; title: "Mosaic"; tip: "Mosaic brush (M)"; mode: "radio"; group: "tool" }
            ToolButton { objectName: "btnClearColor"; iconName: "eraser"; title: "Eraser"; tip: "Eraser (E)"; mode: "radio"; group: "tool" }
            ToolButton { objectName: "btnFillColor"; iconName: "fill"; title: "Fill"; tip: "Fill the face (F)"; mode: "radio"; group: "tool" }
            ToolButton { objectName: "btnGetColor"; iconName: "picker"; title: "Picker"; tip: "Colour picker (I)"; mode: "radio"; group: "tool" }
        }
    }

    SizePanel {
        id: brushSizes
        x: tools.stripX
        y: 0
        visible: tools.host !== null && tools.host.c5 === 1
        names: ["btnPaintSize1", "btnPaintSize4", "btnPaintSize9"]
        group: "brushSize"
        toolName: "Brush"
    }
    SizePanel {
        id: mosaicSizes
        x: tools.stripX
        y: 0
        visible: tools.host !== null && tools.host.c7 === 1
        names: ["btnMosaicPaintSize1", "btnMosaicPaintSize4", "btnMosaicPaintSize9"]
        group: "mosaicSize"
        toolName: "Mosaic"
    }
    SizePanel {
        id: eraserSizes
        x: tools.stripX
        y: 0
        visible: tools.host !== null && tools.host.c6 === 1
        names: ["btnClearSize1", "btnClearSize4", "btnClearSize9"]
        group: "eraserSize"
        toolName: "Eraser"
    }
}
