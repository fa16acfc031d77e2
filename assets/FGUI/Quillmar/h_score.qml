import QtQuick

// Asking once for a rating of one to five stars.
CardDialog {
    id: root
    title: "Enjoying Quillmar?"
    closeName: "btnClose"
    showCancel: false
    showPrimary: false
    cardWidth: 600

    UiText {
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: "Give it a rating. Four or five stars take you to its store page."
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.grid
        Repeater {
            model: 5
            IconButton {
                required property int index
                objectName: "btnStar" + (index + 1)
                mode: "check"
                iconName: "star"
                tip: (index + 1) + (index === 0 ? " star" : " stars")
            }
        }
    }
}
