import QtQuick
import QtQuick.Layouts

// The menu scene's panel: the product and a character picture, and the five ways on as large
// cards: the editor, the skin market, the scene preview, the menu and the user manual.
UiWindow {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    StartBrand {
        id: brand
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.grid * 10
    }
    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.grid * 5
        columns: 2
        rowSpacing: Theme.grid * 2
        columnSpacing: Theme.grid * 2
        MenuCard {
            objectName: "btnEditor"
            primary: true
            title: "Draw"
            iconName: "brush"
            Layout.columnSpan: 2
            Layout.fillWidth: true
        }
        MenuCard { objectName: "btnSkinMarket"; title: "Market"; iconName: "market"; Layout.fillWidth: true }
        MenuCard { objectName: "btnScenePreview"; title: "Scene"; iconName: "scene"; Layout.fillWidth: true }
        MenuCard { objectName: "btnMenu"; title: "Menu"; iconName: "menu"; Layout.fillWidth: true }
        MenuCard { objectName: "btnUserManual"; title: "Manual"; iconName: "help"; Layout.fillWidth: true }
    }
}
