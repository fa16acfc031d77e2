import QtQuick

// Where skins saved to the gallery go, with a looping help clip in the picture area.
CardDialog {
    id: root
    title: "Saving to Pictures"
    closeName: "closeTips"
    showCancel: false
    showPrimary: false

    // The clip is a portrait recording of the app; hidden until it plays.
    UiLoader {
        objectName: "zoom1"
        width: parent.width
        height: 640
        checker: false
        visible: false
    }
    UiText {
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: "The skin is saved as a PNG file in the Quillmar album of your Pictures folder, named after the time of the save. Import it again with New, From a picture."
    }
}
