import QtQuick
import QtQuick.Layouts

// The model of an imported skin: the picture on the classic and the slim character side by side
// (the scene shows through the two frames), a button under each.
UiWindow {
    id: root
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    readonly property real margin: Theme.grid * 4
    readonly property real frameTop: topBar.height + Theme.grid * 14
    readonly property real frameWidth: (width - margin * 3) / 2
    readonly property real frameHeight: 620

    // The window's background around the two frames: the frames themselves stay clear.
    component Backdrop: Rectangle {
        property bool uiBlocksTouch: true
        color: Theme.background
    }
    Backdrop { x: 0; y: 0; width: root.width; height: root.frameTop }
    Backdrop { x: 0; y: root.frameTop + root.frameHeight; width: root.width; height: root.height - y }
    Backdrop { x: 0; y: root.frameTop; width: root.margin; height: root.frameHeight }
    Backdrop { x: root.margin + root.frameWidth; y: root.frameTop; width: root.margin; height: root.frameHeight }
    Backdrop { x: root.width - root.margin; y: root.frameTop; width: root.margin; height: root.frameHeight }

    Item {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.grid * 3
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.separator
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.grid * 3
            anchors.rightMargin: Theme.grid * 2
            Text {
                Layout.fillWidth: true
                text: "Choose the model"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
            }
            IconButton { objectName: "btnClose"; iconName: "close"; tip: "Close (Esc)" }
        }
    }
    UiText {
        x: root.margin
        y: topBar.height + Theme.grid * 3
        width: root.width - root.margin * 2
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        color: Theme.textSecondary
        text: "The same picture on both characters: pick the one whose arms fit it."
    }

    // A frame the model stands in, with its name and button below.
    component ModelFrame: Item {
        id: frame
        property alias anchorName: stage.objectName
        property alias buttonName: button.objectName
        property string title: ""
        property string caption: ""
        y: root.frameTop
        width: root.frameWidth
        height: root.frameHeight + Theme.grid * 3 + Theme.touch * 2
        Rectangle {
            id: stage
            width: parent.width
            height: root.frameHeight
            color: "transparent"
            border.width: 2
            border.color: Theme.separator
        }
        UiText {
            id: label
            anchors.top: stage.bottom
            anchors.topMargin: Theme.grid * 2
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
            text: frame.caption
        }
        RoundButton {
            id: button
            anchors.top: label.bottom
            anchors.topMargin: Theme.grid
            width: parent.width
            primary: true
            title: frame.title
        }
    }
    ModelFrame {
        x: root.margin
        anchorName: "anchorSteve"
        buttonName: "btnSteve"
        title: "Classic"
        caption: "Steve, arms 4 pixels wide"
    }
    ModelFrame {
        x: root.margin * 2 + root.frameWidth
        anchorName: "anchorAlex"
        buttonName: "btnAlex"
        title: "Slim"
        caption: "Alex, arms 3 pixels wide"
    }
}
