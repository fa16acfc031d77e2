import QtQuick

// One choice of a dialog as a wide row: its icon, title and what it is for, a chevron at the end.
// `selected` marks the current one with an amber border and a "Current" badge, hover a lighter row;
// items given to the row (a help button, say) sit before the chevron.
UiButton {
    id: choice
    property string iconName: ""
    property string caption: ""
    default property alias extra: trailing.data
    width: parent ? parent.width : implicitWidth
    // Tall enough for a caption that wraps beside the badge.
    height: Math.max(Theme.touch + Theme.grid * 4, texts.implicitHeight + Theme.grid * 4)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusButton
        color: choice.hovered ? Theme.panelHover : Theme.panelRaised
        border.width: 2
        border.color: choice.selected ? Theme.accent : Theme.separator
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressedOverlay
            visible: choice.pressed
        }
    }
    Icon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: Theme.grid * 3
        anchors.verticalCenter: parent.verticalCenter
        name: choice.iconName
        tint: choice.selected ? Theme.accent : Theme.text
    }
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: Theme.grid * 3
        anchors.right: trailing.left
        anchors.rightMargin: Theme.grid
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.grid / 2
        UiText {
            width: parent.width
            text: choice.title
            font.bold: true
        }
        UiText {
            width: parent.width
            visible: text !== ""
            text: choice.caption
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
            elide: Text.ElideNone
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }
    Row {
        id: trailing
        anchors.right: badge.left
        anchors.rightMargin: Theme.grid
        anchors.verticalCenter: parent.verticalCenter
    }
    // "Current" on the selected row, a chevron on the others.
    Item {
        id: badge
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid * 3
        anchors.verticalCenter: parent.verticalCenter
        width: choice.selected ? currentText.implicitWidth + Theme.grid * 3 : Theme.iconSize
        height: Theme.iconSize
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.accent
            visible: choice.selected
        }
        Text {
            id: currentText
            anchors.centerIn: parent
            visible: choice.selected
            text: "Current"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            font.bold: true
            color: Theme.textOnAccent
        }
        Icon {
            anchors.centerIn: parent
            visible: !choice.selected
            name: "chevron"
            rotation: -90
            tint: Theme.textSecondary
        }
    }
}
