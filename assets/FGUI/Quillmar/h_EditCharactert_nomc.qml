import QtQuick

// Downloading a market skin without the game: the Pictures folder or My Skins, or share.
CardDialog {
    id: root
    title: "Download skin"
    closeName: "btnClose"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    DownloadRow { buttonName: "btnToAlbum"; hintName: "hint"; title: "To the Pictures folder"; iconName: "save" }
    DownloadRow { buttonName: "btnToMySkin"; title: "To My Skins"; iconName: "star" }
    DownloadRow { buttonName: "btnShareSkin"; title: "Share"; iconName: "share" }
}
