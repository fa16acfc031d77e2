import QtQuick

// A failure notice: what went wrong, set by the window's opener.
CardDialog {
    id: root
    title: "Something went wrong"
    closeName: "btnClose"
    primaryName: "btnClose2"
    primaryTitle: "OK"
    showCancel: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    Item {
        objectName: "failContent"
        width: parent.width
        height: Math.max(Theme.touch, tip.implicitHeight)
        Rectangle {
            objectName: "titleBg"
            id: badge
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch - Theme.grid * 2
            height: width
            radius: width / 2
            color: Theme.danger
            Icon { anchors.centerIn: parent; name: "close"; tint: Theme.textOnAccent; width: 36; height: 36 }
        }
        UiText {
            id: tip
            objectName: "tipValue"
            anchors.left: badge.right
            anchors.leftMargin: Theme.grid * 3
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
    }
}
