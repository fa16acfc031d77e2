import QtQuick

// Where pictures saved to the gallery go. The video surface "zoom1" shows the help clip while it
// plays.
CardDialog {
    id: root
    title: "Saved pictures"
    closeName: "btnClose"
    showCancel: false
    showPrimary: false

    UiText {
        width: parent.width
        wrapMode: Text.WordWrap
        text: "A skin saved to the Pictures folder lands in the album \"Quillmar\" there. The game can take it from there as a custom skin."
    }
    UiLoader { objectName: "zoom1"; width: parent.width; height: width * 9 / 16; visible: false }
}
