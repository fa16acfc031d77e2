import QtQuick

// Moves the skin being edited to another editor: one row per editor screen; the screen the
// window was opened from is marked as the current one (choosing it only closes the window).
CardDialog {
    id: root
    title: "Switch editor"
    closeName: "close"
    cancelName: "btnCancel"
    cancelTitle: "Cancel"
    showPrimary: false
    cardWidth: 600

    UiTransition {
        objectName: "quit"
        target: root
        effect: "quit"
        duration: Theme.quitSeconds
    }

    UiText {
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: "Continue editing this skin in another editor."
    }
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
