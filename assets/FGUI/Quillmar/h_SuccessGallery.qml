import QtQuick

// A confirmation before deleting a skin: the title and the question come from the behaviour.
CardDialog {
    id: root
    title: "Notice!"
    titleName: "tvTitle"
    closeName: "btnClose"
    primaryName: "btnOK"
    primaryTitle: "Delete"
    showCancel: false
    cardWidth: 560
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiText {
        objectName: "tvContent"
        width: parent.width
        wrapMode: Text.WordWrap
        text: "Confirm delete this Skin?"
    }
}
