import QtQuick

// Downloading a market skin when the game can take it: into the game, to the Pictures folder, into
// My Skins, or share; the game and the gallery have a help button each.
CardDialog {
    id: root
    title: "Download skin"
    closeName: "btnClose"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    ChoiceRow {
        objectName: "btnToMc"
        iconName: "game"
        title: "Into the game"
        caption: "As the game's custom skin"
        HelpButton { objectName: "hint" }
    }
    ChoiceRow {
        objectName: "btnToAlbum"
        iconName: "gallery"
        title: "To Pictures"
        caption: "A PNG in Pictures/Quillmar"
        HelpButton { objectName: "hint1" }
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
