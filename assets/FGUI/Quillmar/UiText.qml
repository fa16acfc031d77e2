import QtQuick

// A text label in the body style.
Text {
    property string uiKind: "text"
    property bool grayed: false
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.text
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
