import QtQuick

// Shown over the scene while a skin list, a picture or an upload is on its way: a dimmed screen
// that takes every touch, and a card with a spinner and what is happening. Page c1: 0 loading,
// 1 uploading. The spinners turn by their transitions only.
UiWindow {
    id: root
    property int c1: 0
    property int c1Pages: 2

    UiTransition {
        objectName: "t_Loading"
        target: loadingSpinner
        effect: "spin"
        duration: 1.0
    }
    UiTransition {
        objectName: "t_Uploading"
        target: uploadingSpinner
        effect: "spin"
        duration: 1.0
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        property bool uiBlocksTouch: true
        // Takes the presses and the hover, so nothing under the window reacts.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }

    // Twelve dots round a circle, brightest at the top; turning them reads as a spinner.
    component Spinner: Item {
        id: spinner
        property color tint: Theme.accent
        width: 112
        height: 112
        Repeater {
            model: 12
            Rectangle {
                required property int index
                width: 14
                height: 14
                radius: 7
                color: spinner.tint
                opacity: 1 - index / 13
                x: spinner.width / 2 - width / 2 + Math.sin(-index * Math.PI / 6) * (spinner.width / 2 - 10)
                y: spinner.height / 2 - height / 2 - Math.cos(-index * Math.PI / 6) * (spinner.height / 2 - 10)
            }
        }
    }

    Rectangle {
        id: card
        property bool uiBlocksTouch: true
        anchors.centerIn: parent
        width: 360
        height: 288
        radius: Theme.radiusPanel
        color: Theme.panel
        border.width: 1
        border.color: Theme.separator

        Item {
            id: spinnerBox
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Theme.grid * 6
            width: 112
            height: 112
            Spinner {
                id: loadingSpinner
                objectName: "loadingSpinner"
                visible: root.c1 === 0
            }
            Spinner {
                id: uploadingSpinner
                objectName: "uploadingSpinner"
                visible: root.c1 === 1
                tint: Theme.text
            }
            Icon {
                anchors.centerIn: parent
                visible: root.c1 === 1
                name: "chevron"
                tint: Theme.accent
                rotation: 180
            }
        }
        UiText {
            objectName: "loadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: spinnerBox.bottom
            anchors.topMargin: Theme.grid * 4
            text: root.c1 === 1 ? "Uploading\u2026" : "Loading\u2026"
        }
    }
}
