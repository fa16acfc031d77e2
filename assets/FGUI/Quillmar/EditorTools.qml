import QtQuick

// The editors' tool column (brush, mosaic, eraser, fill, picker as one radio group) with the
// three size bars and their opening transitions. The bars show on page 1 of the host window's
// controllers c5 (brush), c7 (mosaic) and c6 (eraser).
Item {
    id: tools
    property Item host
    width: column.width + brushSizes.width + Theme.grid
    height: column.height

    UiTransition {
        objectName: "brush_display"; target: brushSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: column.width + Theme.grid; restY: brushSizes.y
    }
    UiTransition {
        objectName: "mosaic_display"; target: mosaicSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: column.width + Theme.grid; restY: mosaicSizes.y
    }
    UiTransition {
        objectName: "rubber_display"; target: eraserSizes; effect: "slide"; duration: Theme.panelSlideSeconds
        dx: -96; restX: column.width + Theme.grid; restY: eraserSizes.y
    }

    // Over the size bars, so they slide out from under it.
    Rectangle {
        id: column
        property bool uiBlocksTouch: true
        z: 2
        width: buttons.implicitWidth + Theme.grid * 2
        height: buttons.implicitHeight + Theme.grid * 2
        radius: Theme.radiusPanel
        color: Theme.panel
        opacity: 0.96
        Column {
            id: buttons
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
        x: column.width + Theme.grid
        y: buttons.y + brushTool.y
        visible: tools.host !== null && tools.host.c5 === 1
        names: ["btnPaintSize1", "btnPaintSize4", "btnPaintSize9"]
        group: "brushSize"
    }
    SizePanel {
        id: mosaicSizes
        x: column.width + Theme.grid
        y: buttons.y + mosaicTool.y
        visible: tools.host !== null && tools.host.c7 === 1
        names: ["btnMosaicPaintSize1", "btnMosaicPaintSize4", "btnMosaicPaintSize9"]
        group: "mosaicSize"
    }
    SizePanel {
        id: eraserSizes
        x: column.width + Theme.grid
        y: buttons.y + eraserTool.y
        visible: tools.host !== null && tools.host.c6 === 1
        names: ["btnClearSize1", "btnClearSize4", "btnClearSize9"]
        group: "eraserSize"
    }
}
