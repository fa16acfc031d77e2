import QtQuick

// A new skin: a template of the classic or the slim model, or a skin imported from a picture file
// or from the game.
CardDialog {
    id: root
    title: "New skin"
    closeName: "closeNew"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiText {
        width: parent.width
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        text: "Start from a template"
    }
    ChoiceRow {
        objectName: "btnSteve"
        iconName: "person"
        title: "Classic model"
        caption: "Steve, arms 4 pixels wide"
    }
    ChoiceRow {
        objectName: "btnAlex"
        iconName: "person"
        title: "Slim model"
        caption: "Alex, arms 3 pixels wide"
    }
    Rectangle { width: parent.width; height: 1; color: Theme.separator }
    UiText {
        width: parent.width
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        text: "Or import a skin"
    }
    ChoiceRow {
        objectName: "btnFromAlbum"
        iconName: "gallery"
        title: "From a picture"
        caption: "A 64 x 64 or 128 x 128 PNG file"
    }
    ChoiceRow {
        objectName: "btnFromMc"
        iconName: "game"
        title: "From the game"
        caption: "The game's custom skin"
    }
}
