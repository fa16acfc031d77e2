import QtQuick

// Moves the skin being edited to another editor: one row per editor screen; the screen the
// window was opened from is marked as the current one (choosing it only closes the window).
CardDialog {
    id: root
    title: "Switch editor"
    closeName: "close"
    cancelName: "btnCancel"
    cancelTitle: "Cancel"
    showPrimary: false
    cardWidth: 600

    UiTransition {
        objectName: "quit"
        target: root
        effect: "quit"
        duration: Theme.quitSeconds
    }

    // One editor screen: its icon, name and what it is for; `selected` marks the current screen.
    component EditorChoice: UiButton {
        id: choice
        property string iconName: ""
        property string caption: ""
        width: parent.width
        // Tall enough for a caption that wraps beside the badge.
        height: Math.max(Theme.touch + Theme.grid * 4, texts.implicitHeight + Theme.grid * 4)

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusButton
            color: Theme.panelRaised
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
            anchors.right: badge.left
            anchors.rightMargin: Theme.grid * 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.grid / 2
            UiText {
                width: parent.width
                text: choice.title
                font.bold: true
            }
            UiText {
                width: parent.width
                text: choice.caption
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
            }
        }
        // "Current" on the screen the window came from, a chevron on the others.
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

    UiText {
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: "Continue editing this skin in another editor."
    }
    EditorChoice {
        objectName: "btnEdit3D"
        iconName: "model3d"
        title: "3D editor"
        caption: "The whole character"
    }
    EditorChoice {
        objectName: "btnEditPlane"
        iconName: "checker"
        title: "Flat editor"
        caption: "One face at a time, cell by cell"
    }
    EditorChoice {
        objectName: "btnEditPart"
        iconName: "parts"
        title: "Body part editor"
        caption: "One body part at a time"
    }
}
