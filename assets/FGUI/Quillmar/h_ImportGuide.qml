import QtQuick
import QtQuick.Layouts

// The import guide: where a saved skin goes, into the game and into the pictures.
GuidePage {
    title: "Into the game"
    closeName: "closeManual"
    c1Pages: 1
    hint: "Save a skin, then choose the game or your pictures"
    RoundButton { objectName: "btnAds"; title: "Share"; iconName: "share"; Layout.fillWidth: true }
}
