import QtQuick
import QtQuick.Layouts

// The first-start tutorial's player, over its frame: seven pages, the skip button from the third.
GuidePage {
    title: "Welcome to Quillmar"
    c1Pages: 7
    hint: "Swipe left for the next tip"
    RoundButton {
        objectName: "btnSkip"
        primary: true
        title: "Start drawing"
        iconName: "brush"
        Layout.fillWidth: true
    }
}
