import QtQuick

// Downloading a market skin when the game can take it: into the game, the Pictures folder or My
// Skins, or share; the help buttons explain the game and the gallery.
CardDialog {
    id: root
    title: "Download skin"
    closeName: "btnClose"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    DownloadRow { buttonName: "btnToMc"; hintName: "hint"; title: "Into the game"; iconName: "download" }
    DownloadRow { buttonName: "btnToAlbum"; hintName: "hint1"; title: "To the Pictures folder"; iconName: "save" }
    DownloadRow { buttonName: "btnToMySkin"; title: "To My Skins"; iconName: "star" }
    DownloadRow { buttonName: "btnShareSkin"; title: "Share"; iconName: "share" }
}
