import QtQuick

// Saving a skin into My Skins under a name.
CardDialog {
    id: root
    title: "Save to My Skins"
    closeName: "btnClose"
    primaryName: "btnOK"
    cancelName: "btnCancel"
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiInput { objectName: "inputName"; width: parent.width; placeholderText: "Skin name" }
}
