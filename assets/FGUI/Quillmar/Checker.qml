import QtQuick

// The light/dark checkerboard behind transparent texels.
Image {
    property int cell: 8
    source: "qrc:/icons/checker.svg"
    sourceSize: Qt.size(cell * 2, cell * 2)
    fillMode: Image.Tile
    smooth: false
}
