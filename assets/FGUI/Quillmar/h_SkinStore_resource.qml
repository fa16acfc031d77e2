import QtQuick

// A skin card of the market list and the search: the skin's picture (front and back on white), its
// name, its size as a chip and a "Private" badge. Page c1: 0 the picture is on its way (a shade),
// 1 shown, 2 no picture arrived.
Item {
    id: card
    property int c1: 0
    property int c1Pages: 3
    width: 352
    height: 348

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPanel
        color: Theme.panel
        border.width: 1
        border.color: Theme.separator
    }
    Rectangle {
        id: frame
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.grid * 2
        height: parent.height - Theme.grid * 2 - 96
        radius: Theme.radiusButton
        color: "white"
        clip: true
        UiLoader {
            objectName: "picture"
            anchors.fill: parent
            checker: false
            visible: card.c1 === 1
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.panelRaised
            visible: card.c1 !== 1
            Icon {
                anchors.centerIn: parent
                name: card.c1 === 2 ? "close" : "market"
                tint: Theme.textSecondary
                opacity: 0.5
            }
        }
        Rectangle {
            objectName: "privateBadge"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.grid
            width: badgeRow.implicitWidth + Theme.grid * 2
            height: 40
            radius: 20
            color: Theme.background
            opacity: 0.9
            Row {
                id: badgeRow
                anchors.centerIn: parent
                spacing: Theme.grid / 2
                Icon { name: "lock"; width: 28; height: 28; tint: Theme.accent }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Private"
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    color: Theme.text
                }
            }
        }
    }
    UiText {
        objectName: "title"
        anchors.left: parent.left
        anchors.right: sizeChip.left
        anchors.top: frame.bottom
        anchors.leftMargin: Theme.grid * 2
        anchors.rightMargin: Theme.grid
        anchors.topMargin: Theme.grid
        height: 64
        font.bold: true
    }
    Rectangle {
        id: sizeChip
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid * 2
        y: frame.y + frame.height + Theme.grid + 12
        width: sizeLabel.implicitWidth + Theme.grid * 3
        height: 40
        radius: 20
        color: Theme.panelRaised
        visible: sizeLabel.text !== ""
        UiText {
            id: sizeLabel
            objectName: "sizeText"
            anchors.centerIn: parent
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
}
