import QtQuick
import QtQuick.Layouts

// The editors' top bar: menu, new skin, save/export on the left; market, share, settings on
// the right.
Rectangle {
    property bool uiBlocksTouch: true
    implicitHeight: Theme.touch + Theme.grid * 3
    color: Theme.background
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.separator
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.grid
        anchors.rightMargin: Theme.grid
        spacing: 0
        IconButton { objectName: "btnMenu"; iconName: "menu"; tip: "Menu" }
        IconButton { objectName: "btnCreateSkin"; iconName: "new"; tip: "New skin" }
        IconButton { objectName: "btnSaveSkin"; iconName: "save"; tip: "Save or export (Ctrl+S)" }
        Item { Layout.fillWidth: true }
        IconButton { objectName: "btnSkinMarket"; iconName: "market"; tip: "Skin market" }
        IconButton { objectName: "btnShare"; iconName: "share"; tip: "Share" }
        IconButton { objectName: "btnSetting"; iconName: "settings"; tip: "Settings" }
    }
}
