import QtQuick
import QtQuick.Layouts

// Which body parts of the whole model are shown: the six parts laid out as the character stands
// (seen from the front, so its left arm is on the viewer's left). A selected part is hidden.
CardDialog {
    id: root
    title: "Body parts"
    closeName: "btnClose"
    primaryName: "btnOk"
    cancelName: "btnCancel"
    primaryTitle: "OK"
    cancelTitle: "Cancel"
    cardWidth: 560

    UiTransition {
        objectName: "quit"
        target: root
        effect: "quit"
        duration: Theme.quitSeconds
    }

    // One part: a block in the part's proportions; dimmed with a crossed eye while hidden.
    component PartButton: UiButton {
        id: part
        mode: "check"
        property string caption: ""
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusButton
            color: part.selected ? Theme.background : Theme.panelRaised
            border.width: 2
            border.color: part.selected ? Theme.separator : Theme.accent
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.pressedOverlay
                visible: part.pressed
            }
        }
        Column {
            anchors.centerIn: parent
            spacing: Theme.grid / 2
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 36
                name: "eye"
                tint: part.selected ? Theme.textSecondary : Theme.accent
                opacity: part.selected ? 0.5 : 1
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: part.caption
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption - 4
                color: part.selected ? Theme.textSecondary : Theme.text
                font.strikeout: part.selected
            }
        }
    }

    Text {
        width: parent.width
        text: "Tap a part to hide it, tap again to show it."
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        color: Theme.textSecondary
    }

    Item {
        width: parent.width
        height: figure.height + Theme.grid * 2
        Column {
            id: figure
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.grid
            PartButton {
                objectName: "btnHead"
                caption: "Head"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 128
                height: 128
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.grid
                PartButton { objectName: "btnLeftArm"; caption: "Left arm"; width: 104; height: 192 }
                PartButton { objectName: "btnBody"; caption: "Body"; width: 128; height: 192 }
                PartButton { objectName: "btnRightArm"; caption: "Right arm"; width: 104; height: 192 }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.grid
                PartButton { objectName: "btnLeftLeg"; caption: "Left leg"; width: 104; height: 176 }
                PartButton { objectName: "btnRightLed"; caption: "Right leg"; width: 104; height: 176 }
            }
        }
    }
}
