import QtQuick
import QtQuick.Controls.Basic
import Quillmar.Native

// A drop-down list: `items` titles, optional `values`; currentIndex -1 shows the prompt.
ComboBox {
    id: combo
    property string uiKind: "combo"
    property bool grayed: false
    property var items: []
    property var values: []
    property string prompt: ""
    model: items
    currentIndex: -1
    displayText: currentIndex < 0 ? prompt : currentText
    implicitHeight: Theme.touch
    implicitWidth: 320
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    opacity: enabled && !grayed ? 1 : Theme.disabledOpacity

    function pick(index) {
        currentIndex = index
        activated(index)
    }

    background: Rectangle {
        radius: Theme.radiusButton
        color: combo.pressed ? Theme.panelRaised : Theme.panel
        border.width: 2
        border.color: combo.popup.visible ? Theme.accent : Theme.separator
    }
    contentItem: Text {
        leftPadding: Theme.grid * 3
        rightPadding: combo.indicator.width + Theme.grid
        text: combo.displayText
        font: combo.font
        color: combo.currentIndex < 0 ? Theme.textSecondary : Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: combo.width - width - Theme.grid * 2
        y: (combo.height - height) / 2
        width: 36
        height: 36
        name: "chevron"
        tint: Theme.textSecondary
    }
    delegate: ItemDelegate {
        width: combo.width
        height: Theme.touch
        highlighted: combo.highlightedIndex === index
        contentItem: Text {
            text: modelData
            font: combo.font
            color: index === combo.currentIndex ? Theme.accent : Theme.text
            verticalAlignment: Text.AlignVCenter
            leftPadding: Theme.grid * 2
        }
        background: Rectangle {
            color: highlighted ? Theme.panelRaised : "transparent"
            radius: Theme.radiusButton
        }
    }
    popup: Popup {
        // Popups sit outside the scaled design root: scale them like it.
        scale: UiMetrics.scale
        transformOrigin: Popup.TopLeft
        y: combo.height + Theme.grid
        width: combo.width
        implicitHeight: Math.min(contentItem.implicitHeight + Theme.grid * 2, Theme.touch * 6)
        padding: Theme.grid
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: combo.popup.visible ? combo.delegateModel : null
            currentIndex: combo.highlightedIndex
        }
        background: Rectangle {
            radius: Theme.radiusPanel
            color: Theme.panel
            border.width: 2
            border.color: Theme.separator
        }
    }
}
