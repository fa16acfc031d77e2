import QtQuick
import QtQuick.Controls.Basic

// A horizontal slider with an amber fill and a round handle; `trackColor` tints the groove
// (colour channels).
Slider {
    id: slider
    property string uiKind: "slider"
    property bool grayed: false
    property color trackColor: Theme.accent
    implicitWidth: 400
    implicitHeight: Theme.touch - Theme.grid * 2
    from: 0
    to: 1
    opacity: enabled && !grayed ? 1 : Theme.disabledOpacity

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 8
        radius: 4
        color: Theme.separator
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 4
            color: slider.trackColor
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: 40
        height: 40
        radius: 20
        color: slider.pressed ? Theme.accentPressed : Theme.text
        border.width: 2
        border.color: Theme.background
    }
}
