import QtQuick

// Where the skin goes when the game cannot receive it: the Pictures folder (with its help), My
// Skins, the skin market; or share the application.
CardDialog {
    id: root
    title: "Save skin"
    closeName: "closeExport"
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
