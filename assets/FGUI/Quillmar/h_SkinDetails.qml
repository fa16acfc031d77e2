import QtQuick
import QtQuick.Layouts

// One market skin: the detail model turns and walks in the upper part of the window, where the
// window leaves the scene visible; below it the skin's name, its reactions as toggle chips (like,
// dislike, collect) with their counters, the facts, and the actions. The owner of the skin also sees
// "Edit info" and "Delete".
UiWindow {
    id: root

    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    // The model's stage: a frame round the visible scene.
    Rectangle {
        id: stage
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height * 0.5
        color: "transparent"
        border.width: 0
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2
            color: Theme.separator
        }
    }
    IconButton {
        objectName: "btnClose"
        iconName: "back"
        tip: "Back (Esc)"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.grid
    }
    IconButton {
        objectName: "btnShare"
        iconName: "share"
        tip: "Share"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.grid
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid
        anchors.bottom: stage.bottom
        anchors.bottomMargin: Theme.grid * 2
        spacing: Theme.grid
        IconButton { objectName: "btnWalk"; iconName: "walk"; mode: "check"; tip: "Walk" }
        IconButton { objectName: "btnRun"; iconName: "run"; mode: "check"; tip: "Run" }
        IconButton { objectName: "btnRotate"; iconName: "rotate"; mode: "check"; tip: "Turn" }
        IconButton { objectName: "btnShowScene"; iconName: "scene"; tip: "Scene preview" }
    }

    Rectangle {
        id: sheet
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: stage.bottom
        anchors.bottom: parent.bottom
        color: Theme.panel
        property bool uiBlocksTouch: true
        // Takes the presses and the hover, so nothing under the window reacts.
        MouseArea { anchors.fill: parent; hoverEnabled: true }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.grid * 3
            spacing: Theme.grid * 2

            UiText {
                objectName: "tvName"
                Layout.fillWidth: true
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.grid * 2
                ReactionChip { objectName: "btnLike"; iconName: "heart"; counterName: "tvLike"; tip: "Like" }
                ReactionChip { objectName: "btnDislike"; iconName: "dislike"; counterName: "tvDislike"; tip: "Dislike" }
                ReactionChip { objectName: "btnCollect"; iconName: "star"; counterName: "tvCollect"; tip: "Collect" }
                Item { Layout.fillWidth: true }
                Icon { name: "eye"; tint: Theme.textSecondary; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                UiText { objectName: "tvViews"; color: Theme.textSecondary }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.separator }
            UiText { objectName: "tvType"; Layout.fillWidth: true; color: Theme.textSecondary }
            UiText { objectName: "tvSize"; Layout.fillWidth: true; color: Theme.textSecondary }
            UiText { objectName: "tvPublic"; Layout.fillWidth: true; color: Theme.textSecondary }
            UiText { objectName: "tvTime"; Layout.fillWidth: true; color: Theme.textSecondary }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.grid * 2
                RoundButton { objectName: "btnEdit"; title: "Edit"; iconName: "edit"; Layout.fillWidth: true }
                RoundButton {
                    objectName: "btnDownload"
                    title: "Download"
                    iconName: "download"
                    primary: true
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.grid * 2
                RoundButton { objectName: "btnEditInfo"; title: "Edit info"; iconName: "settings"; Layout.fillWidth: true; visible: false }
                RoundButton {
                    objectName: "btnDelete"
                    title: "Delete"
                    iconName: "trash"
                    destructive: true
                    Layout.fillWidth: true
                    visible: false
                }
            }
        }
    }
}
