import QtQuick
import Quillmar.Native

// A picture area for a texture set from code, with crisp pixels; the checker shows through
// transparent texels unless `checker` is off (then white, for list pictures).
Item {
    id: loader
    property string uiKind: "loader"
    property bool grayed: false
    property bool checker: true
    property real radius: Theme.radiusButton
    Rectangle {
        anchors.fill: parent
        radius: loader.radius
        color: loader.checker ? Theme.canvas : "white"
        clip: true
        Checker {
            anchors.fill: parent
            visible: loader.checker
            cell: 8
            opacity: 0.5
        }
    }
    TextureView {
        anchors.fill: parent
    }
}
