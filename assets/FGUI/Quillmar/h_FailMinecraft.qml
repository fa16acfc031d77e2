import QtQuick

// A save into the game failed.
CardDialog {
    id: root
    title: "Not saved into the game"
    closeName: "btnClose"
    primaryName: "btnClose2"
    primaryTitle: "OK"
    showCancel: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiText {
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: "The skin could not be written into the game's skin folder. Check that the game is installed and that its folder can be written, then try again."
    }
}
