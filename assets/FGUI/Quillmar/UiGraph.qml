import QtQuick

// A filled shape whose colour is set from code (fillColor); rounded by `radius`.
Item {
    id: graph
    property string uiKind: "graph"
    property color fillColor: Theme.panel
    property real radius: 0
    property bool grayed: false
    Rectangle {
        anchors.fill: parent
        radius: graph.radius
        color: graph.fillColor
    }
}
