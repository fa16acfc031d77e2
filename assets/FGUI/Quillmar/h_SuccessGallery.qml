import QtQuick

// The confirmation before a skin is deleted; its title and text come from code.
CardDialog {
    id: root
    titleName: "windowTitle"
    closeName: "closeTips"
    primaryName: "btnOk"
    primaryTitle: "Delete"
    primaryDestructive: true
    cancelName: "btnCancel"
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiText {
        objectName: "windowContent"
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }
}
