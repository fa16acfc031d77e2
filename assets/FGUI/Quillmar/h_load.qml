import QtQuick

// The busy overlay: page 0 loading, page 1 uploading, each with its turning mark.
UiWindow {
    id: root
    property int c1: 0
    property int c1Pages: 2

    UiTransition { objectName: "t_Loading"; target: loadingMark; effect: "spin"; duration: 1.0 }
    UiTransition { objectName: "t_Uploading"; target: uploadingMark; effect: "spin"; duration: 1.0 }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        property bool uiBlocksTouch: true
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 320
        height: 240
        radius: Theme.radiusPanel
        color: Theme.panel
        border.width: 1
        border.color: Theme.separator
        Column {
            anchors.centerIn: parent
            spacing: Theme.grid * 3
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                Icon { id: loadingMark; anchors.fill: parent; name: "spinner"; tint: Theme.accent; visible: root.c1 === 0 }
                Icon { id: uploadingMark; anchors.fill: parent; name: "spinner"; tint: Theme.accent; visible: root.c1 === 1 }
            }
            UiText {
                objectName: "tvLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.c1 === 0 ? "Loading…" : "Uploading…"
            }
        }
    }
}
