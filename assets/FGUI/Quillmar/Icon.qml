import QtQuick
import QtQuick.Window
import Quillmar.Native

// One of our line icons at the tool-bar size, in any colour. It is drawn at the pixel size it is
// shown at (design size times the UI scale and the screen's pixel ratio), so its strokes stay
// crisp and never get thinner than one device pixel.
Image {
    property string name
    property color tint: Theme.text
    width: Theme.iconSize
    height: Theme.iconSize
    readonly property real pixelScale: UiMetrics.scale * Screen.devicePixelRatio
    sourceSize: Qt.size(Math.max(1, Math.round(width * pixelScale)), Math.max(1, Math.round(height * pixelScale)))
    source: name === "" ? "" : Theme.icon(name, tint)
    smooth: true
    fillMode: Image.PreserveAspectFit
}
