import QtQuick

// The usual problems and what to do about them.
CardDialog {
    id: root
    title: "Common problems"
    closeName: "btnClose"
    showCancel: false
    primaryName: "btnShare"
    primaryTitle: "Share"

    Repeater {
        model: [
            { head: "The picture is refused",
              body: "A skin is 64 x 64 or 128 x 128 pixels. Other sizes cannot be opened; a 64 skin becomes 128 with the menu's size conversion." },
            { head: "The arms show a gap or a stripe",
              body: "Classic arms are 4 pixels wide, slim arms 3. Pick the same model in the game as in the editor." },
            { head: "The game shows the old skin",
              body: "Export puts the skin into the game's skin folder as custom.png. Choose the custom skin in the game, and start the game again if it was open. Without the game's folder, save the skin to your pictures and pick it there." }
        ]
        Column {
            required property var modelData
            width: parent.width
            spacing: Theme.grid
            UiText {
                width: parent.width
                text: modelData.head
                font.bold: true
            }
            Text {
                width: parent.width
                text: modelData.body
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
            }
        }
    }
}
