import QtQuick
import QtQuick.Layouts

// Which body part the flat editor and the body-part editor paint: the six parts laid out as the
// character stands (seen from the front, so its left arm is on the viewer's left), one chosen.
CardDialog {
    id: root
    title: "Body part"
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

    // One part: a block in the part's proportions; amber with a check while chosen.
    component PartButton: UiButton {
        id: part
        mode: "radio"
        group: "part"
        property string caption: ""
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusButton
            color: part.selected ? Theme.accent : part.hovered ? Theme.panelHover : Theme.panelRaised
            border.width: 2
            border.color: part.selected ? Theme.accent : Theme.separator
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.pressedOverlay
                visible: part.pressed
            }
        }
        // The check sits in a corner of its own, so the caption keeps its place and its margins
        // whether the tile is chosen or not.
        Icon {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.grid
            width: 28
            height: 28
            name: "check"
            tint: Theme.textOnAccent
            visible: part.selected
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - Theme.grid * 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: part.caption
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption - 4
            font.bold: true
            color: part.selected ? Theme.textOnAccent : Theme.text
        }
    }

    Text {
        width: parent.width
        text: "Tap the part you want to paint."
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
