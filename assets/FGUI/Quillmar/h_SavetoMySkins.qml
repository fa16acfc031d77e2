import QtQuick

// Saves the skin into My Skins under a name.
CardDialog {
    id: root
    title: "Save to My Skins"
    closeName: "btnClose"
    primaryName: "OK"
    primaryTitle: "Save"
    cancelName: "Cancel"
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiInput {
        objectName: "editName"
        width: parent.width
        placeholderText: "Skin name"
    }
    UiText {
        width: parent.width
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: "Up to 64 characters, without / \\ : * ? \" < > |"
    }
}
