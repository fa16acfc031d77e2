import QtQuick

// A round colour swatch (a graph): the colour over a checkerboard, so transparency shows.
Item {
    id: swatch
    property string uiKind: "graph"
    property color fillColor: "white"
    property bool grayed: false
    property bool ring: false
    implicitWidth: Theme.swatch
    implicitHeight: Theme.swatch

    // The checker shows only where the colour is not opaque.
    Image {
        anchors.fill: parent
        visible: swatch.fillColor.a < 1
        source: "image://icon/checker_round"
        sourceSize: Qt.size(128, 128)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: swatch.fillColor
        border.width: 2
        border.color: swatch.ring ? Theme.accent : Qt.rgba(1, 1, 1, 0.16)
    }
}
