import QtQuick
import QtQuick.Layouts

// A video page window: title bar with an optional close cross, the clip's picture area "zoom1"
// (hidden until the clip plays), the page label "tvPage" with a dot per page following the page
// controller "c1", a hint and a row of actions at the bottom (the window's own buttons).
UiWindow {
    id: root
    property string title: ""
    property string closeName: ""
    property string hint: ""
    property int c1: 0
    property int c1Pages: 1
    default property alias actions: actionRow.data

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        property bool uiBlocksTouch: true
        // Takes the presses and the hover, so nothing under the window reacts.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }

    Item {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.grid * 2
        height: Theme.touch
        Text {
            anchors.left: parent.left
            anchors.leftMargin: Theme.grid
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.text
            elide: Text.ElideRight
        }
        IconButton {
            id: closeButton
            objectName: root.closeName
            visible: root.closeName !== ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            tip: "Close (Esc)"
        }
    }

    Rectangle {
        id: frame
        anchors.top: titleBar.bottom
        anchors.topMargin: Theme.grid * 2
        anchors.bottom: footer.top
        anchors.bottomMargin: Theme.grid * 2
        anchors.horizontalCenter: parent.horizontalCenter
        // The clips are portrait recordings of the app (9 : 16).
        width: Math.min(parent.width - Theme.grid * 8, height * 9 / 16)
        radius: Theme.radiusPanel
        color: Theme.panel
        border.width: 1
        border.color: Theme.separator
        Icon {
            anchors.centerIn: parent
            name: "play"
            tint: Theme.textSecondary
        }
        UiLoader {
            objectName: "zoom1"
            anchors.fill: parent
            anchors.margins: Theme.grid
            checker: false
            visible: false
        }
    }

    ColumnLayout {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.grid * 3
        spacing: Theme.grid * 2

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.grid * 2
            Row {
                spacing: Theme.grid
                Repeater {
                    model: root.c1Pages
                    Rectangle {
                        required property int index
                        width: index === root.c1 ? Theme.grid * 4 : Theme.grid * 2
                        height: Theme.grid * 2
                        radius: height / 2
                        color: index === root.c1 ? Theme.accent : Theme.separator
                    }
                }
            }
            UiText {
                objectName: "tvPage"
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
            }
        }
        UiText {
            Layout.fillWidth: true
            visible: root.hint !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.hint
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
        RowLayout {
            id: actionRow
            Layout.fillWidth: true
            spacing: Theme.grid * 2
        }
    }
}
