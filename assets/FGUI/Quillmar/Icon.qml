import QtQuick

// One of our line icons at the tool-bar size, in any colour.
Image {
    property string name
    property color tint: Theme.text
    width: Theme.iconSize
    height: Theme.iconSize
    sourceSize: Qt.size(width * 2, height * 2)
    source: name === "" ? "" : Theme.icon(name, tint)
    smooth: true
    fillMode: Image.PreserveAspectFit
}
