import QtQuick
import QtQuick.Controls.Basic

// A one-line text input; `placeholderText` is the prompt.
TextField {
    id: input
    property string uiKind: "input"
    property bool grayed: false
    implicitHeight: Theme.touch
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    leftPadding: Theme.grid * 3
    rightPadding: Theme.grid * 3
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled && !grayed ? 1 : Theme.disabledOpacity
    background: Rectangle {
        radius: Theme.radiusButton
        color: Theme.background
        border.width: 2
        border.color: input.activeFocus ? Theme.accent : Theme.separator
    }
}
