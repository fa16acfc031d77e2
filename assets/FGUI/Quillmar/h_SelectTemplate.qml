import QtQuick

// The template's editor and size.
CardDialog {
    id: root
    title: "Template"
    closeName: "btnClose"
    primaryName: "btnOK"
    primaryTitle: "Create"
    showCancel: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiText {
        width: parent.width
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        text: "Edit in"
    }
    UiCombo {
        objectName: "boxDraw"
        width: parent.width
        prompt: "Choose an editor"
        // Index 0 the 3D editor, 1 the flat editor, 2 the body-part editor.
        items: ["3D editor", "Flat editor", "Body part editor"]
    }
    UiText {
        width: parent.width
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        text: "Size"
    }
    UiCombo {
        objectName: "boxSize"
        width: parent.width
        prompt: "Choose a size"
        // Index 0 is 64 pixels, 1 is 128 pixels.
        items: ["64 x 64 pixels", "128 x 128 pixels"]
    }
}
