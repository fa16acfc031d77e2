import QtQuick
import QtQuick.Layouts

// The market's search: back, the search field (Enter searches too), the search button and share;
// below, the found skins as cards, or the empty text.
UiWindow {
    id: root

    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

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
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.grid
            anchors.rightMargin: Theme.grid
            spacing: Theme.grid
            IconButton { id: closeButton; objectName: "btnClose"; iconName: "back"; tip: "Back (Esc)" }
            UiInput {
                objectName: "inputSearch"
                Layout.fillWidth: true
                placeholderText: "Search skins"
                // Escape while typing closes the search, as the close button does.
                Keys.onEscapePressed: event => {
                    event.accepted = true
                    closeButton.performClick()
                }
            }
            IconButton { objectName: "btnOK"; iconName: "search"; tip: "Search (Enter)" }
            IconButton { objectName: "btnShare"; iconName: "share"; tip: "Share" }
        }
    }

    SkinGrid {
        id: results
        objectName: "resultList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.grid
        anchors.topMargin: Theme.grid * 2
    }

    Column {
        anchors.centerIn: results
        width: parent.width - Theme.grid * 8
        spacing: Theme.grid * 2
        UiText {
            id: emptyText
            objectName: "emptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            text: "No skins found"
        }
        Text {
            visible: emptyText.visible
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Type a name and press Enter or the search button."
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.textSecondary
        }
    }
}
