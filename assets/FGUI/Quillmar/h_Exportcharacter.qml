import QtQuick

// Where the skin goes: into the game, to the Pictures folder, into My Skins, to the skin market; or
// share the application. The game and the gallery have a help button each.
CardDialog {
    id: root
    title: "Save skin"
    closeName: "closeExport"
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
        caption: "Keep it under a name"
    }
    ChoiceRow {
        objectName: "btnToSkinMarket"
        iconName: "upload"
        title: "To the skin market"
        caption: "Share it with other players"
    }
    ChoiceRow {
        objectName: "btnShareSkin"
        iconName: "share"
        title: "Share the app"
    }
}
