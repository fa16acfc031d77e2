pragma Singleton
import QtQuick

// The one visual language of every window: colours, radii, sizes, type and motion.
QtObject {
    // Colours
    readonly property color background: "#1B1F2A"
    readonly property color panel: "#262B38"
    readonly property color panelRaised: "#2E3442"
    readonly property color separator: "#343A4A"
    readonly property color canvas: "#3A3F4B"
    readonly property color accent: "#FFB020"
    readonly property color accentPressed: "#E89A10"
    readonly property color danger: "#FF5A5F"
    readonly property color textOnAccent: "#1B1F2A"
    readonly property color text: Qt.rgba(1, 1, 1, 0.92)
    readonly property color textSecondary: Qt.rgba(1, 1, 1, 0.60)
    readonly property color pressedOverlay: Qt.rgba(1, 1, 1, 0.08)
    readonly property color hoverOverlay: Qt.rgba(1, 1, 1, 0.05)
    readonly property color panelHover: "#363D4D"
    readonly property color scrim: Qt.rgba(0.04, 0.05, 0.08, 0.62)
    readonly property color toastBackground: Qt.rgba(0.07, 0.08, 0.11, 0.94)
    readonly property real disabledOpacity: 0.4

    // Shapes and sizes (design pixels at 720 x 1280)
    readonly property int radiusPanel: 16
    readonly property int radiusButton: 12
    readonly property int grid: 8
    readonly property int touch: 88
    readonly property int iconSize: 48
    readonly property int iconStroke: 2
    readonly property int swatch: 64
    // The editors' columns (a captioned button and its margins) and the strip at the top of the
    // free middle where the size panels open, beside the editing area instead of over it.
    readonly property int columnWidth: touch + grid * 4
    readonly property int sizeStripHeight: touch + grid * 2

    // Type
    readonly property string fontFamily: "DejaVu Sans"
    readonly property int fontBody: 28
    readonly property int fontTitle: 34
    readonly property int fontCaption: 24
    readonly property int fontHero: 72

    // Motion (seconds; driven by the runtime clock)
    readonly property real openSeconds: 0.2
    readonly property real quitSeconds: 0.3
    readonly property real panelSlideSeconds: 0.2

    // "image://icon/brush?color=1B1F2A": our SVG line icon in a colour.
    function icon(name, tint) {
        const c = (tint === undefined ? text : tint).toString().replace("#", "")
        // color strings may come as #AARRGGBB; keep the RGB part
        return "image://icon/" + name + "?color=" + (c.length === 8 ? c.substring(2) : c)
    }
}
