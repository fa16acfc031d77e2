import QtQuick

// The editor a skin opens in.
CardDialog {
    id: root
    title: "Open in"
    closeName: "close"
    showCancel: false
    showPrimary: false
    cardWidth: 600
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    ChoiceRow {
        objectName: "btnEdit3D"
        iconName: "model3d"
        title: "3D editor"
        caption: "The whole character"
    }
    ChoiceRow {
        objectName: "btnEditPlane"
        iconName: "checker"
        title: "Flat editor"
        caption: "One face at a time, cell by cell"
    }
    ChoiceRow {
        objectName: "btnEditPart"
        iconName: "parts"
        title: "Body part editor"
        caption: "One body part at a time"
    }
}
