import QtQuick
import QtQuick.Layouts

// The drawing guide: tools and sizes, layers, mirror, undo and fill, the flat editor.
GuidePage {
    title: "Drawing"
    closeName: "closeManual"
    c1Pages: 4
    hint: "Swipe left for the next page, right for the one before"
    RoundButton { objectName: "btnAds"; title: "Share"; iconName: "share"; Layout.fillWidth: true }
}
