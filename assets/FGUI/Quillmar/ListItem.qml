import QtQuick

// A card row of a list: picture, title and caption; pressed shows the light overlay.
Item {
    id: row
    property alias title: titleText.text
    property alias caption: captionText.text
    default property alias extra: trailing.data
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPanel
        color: Theme.panel
    }
    UiLoader {
        id: picture
        objectName: "picture"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.grid * 2
        width: parent.height - Theme.grid * 4
        height: width
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: Theme.grid * 3
        anchors.right: trailing.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.grid / 2
        UiText {
            id: titleText
            objectName: "title"
            width: parent.width
        }
        UiText {
            id: captionText
            objectName: "caption"
            width: parent.width
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid * 2
        anchors.verticalCenter: parent.verticalCenter
    }
}
