import QtQuick

// How to wear the skin written into the game.
CardDialog {
    id: root
    title: "Wear it in the game"
    closeName: "btnClose"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    Repeater {
        model: ["Start the game and open the Dressing Room (Profile).",
                "Choose Classic skins, then the Custom slot.",
                "Pick \"custom.png\": the skin saved from here.",
                "Choose the classic or the slim model as you painted it."]
        Row {
            required property int index
            required property string modelData
            width: parent.width
            spacing: Theme.grid * 2
            Rectangle {
                width: 48
                height: 48
                radius: 24
                color: Theme.accent
                Text {
                    anchors.centerIn: parent
                    text: index + 1
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                    color: Theme.textOnAccent
                }
            }
            UiText {
                width: parent.width - 48 - Theme.grid * 2
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: modelData
            }
        }
    }
}
