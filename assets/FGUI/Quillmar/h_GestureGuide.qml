import QtQuick
import QtQuick.Layouts

// The gesture guide: painting by tap and hold, then turning, zooming and panning the model.
GuidePage {
    title: "Gestures"
    closeName: "closeManual"
    c1Pages: 2
    hint: "Swipe left for the next page, right for the one before"
    RoundButton { objectName: "btnAds"; title: "Share"; iconName: "share"; Layout.fillWidth: true }
}
