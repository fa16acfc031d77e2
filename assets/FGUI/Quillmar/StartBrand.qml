import QtQuick

// The product's name under the character picture "ivCharacter", as the start panels show them.
Column {
    spacing: Theme.grid * 2
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 264
        height: 264
        radius: Theme.radiusPanel + 8
        color: "white"
        UiLoader {
            objectName: "ivCharacter"
            anchors.fill: parent
            anchors.margins: Theme.grid * 2
            checker: false
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Quillmar"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontHero
        font.bold: true
        color: Theme.text
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Skins for your blocky hero, pixel by pixel"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        color: Theme.textSecondary
    }
}
