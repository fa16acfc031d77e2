import QtQuick
import QtQuick.Layouts

// Feedback to the makers: an e-mail address to answer to, a title and the message.
UiWindow {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        property bool uiBlocksTouch: true
        // Takes the presses and the hover, so nothing under the window reacts.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    Rectangle {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.grid * 2
        color: Theme.panel
        IconButton {
            id: back
            objectName: "btnClose"
            iconName: "back"
            tip: "Back (Esc)"
            anchors.left: parent.left
            anchors.leftMargin: Theme.grid
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            anchors.left: back.right
            anchors.leftMargin: Theme.grid
            anchors.verticalCenter: parent.verticalCenter
            text: "Feedback"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.text
        }
        IconButton {
            objectName: "btnShare"
            iconName: "share"
            tip: "Share"
            anchors.right: parent.right
            anchors.rightMargin: Theme.grid
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.margins: Theme.grid * 4
        spacing: Theme.grid * 2
        Icon { name: "feedback"; Layout.preferredWidth: 96; Layout.preferredHeight: 96; Layout.alignment: Qt.AlignHCenter }
        UiText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: "Tell us what works and what does not. We answer to the address you give."
        }
        UiText { text: "E-mail"; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
        UiInput { objectName: "inputEmail"; Layout.fillWidth: true; placeholderText: "you@example.org" }
        UiText { text: "Title"; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
        UiInput { objectName: "inputTitle"; Layout.fillWidth: true; placeholderText: "In a few words" }
        UiText { text: "Message"; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
        UiInput { objectName: "inputContent"; Layout.fillWidth: true; placeholderText: "What happened?" }
        RoundButton { objectName: "btnSend"; title: "Send"; primary: true; Layout.fillWidth: true; Layout.topMargin: Theme.grid * 2 }
    }
}
