import QtQuick

// Downloading a market skin without the game: to the Pictures folder, into My Skins, or share; the
// gallery has a help button.
CardDialog {
    id: root
    title: "Download skin"
    closeName: "btnClose"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    ChoiceRow {
        objectName: "btnToAlbum"
        iconName: "gallery"
        title: "To Pictures"
        caption: "A PNG in Pictures/Quillmar"
        HelpButton { objectName: "hint" }
    }
    ChoiceRow {
        objectName: "btnToMySkin"
        iconName: "folder"
        title: "To My Skins"
        caption: "Keep it under a name of yours"
    }
    ChoiceRow {
        objectName: "btnShareSkin"
        iconName: "share"
        title: "Share the app"
    }
}
