import QtQuick
import QtQuick.Layouts

// The skin market: the top bar (back, title, refresh, search, share), the category tabs, the size and
// sort drop-downs, a thin progress line while a page is on its way, and the grid of skin cards; the
// empty text when the category shows none. Pages: c2 the size drop-down open, c1 the sort drop-down
// open, c3 a page loading.
UiWindow {
    id: root
    property int c1: 0
    property int c1Pages: 2
    property int c2: 0
    property int c2Pages: 2
    property int c3: 0
    property int c3Pages: 2

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        property bool uiBlocksTouch: true
    }

    Rectangle {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.touch + Theme.grid * 2
        color: Theme.panel
        property bool uiBlocksTouch: true
        IconButton {
            id: back
            objectName: "btnClose"
            iconName: "back"
            tip: "Back"
            anchors.left: parent.left
            anchors.leftMargin: Theme.grid
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            anchors.left: back.right
            anchors.leftMargin: Theme.grid
            anchors.right: actions.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Skin Market"
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.text
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: Theme.grid
            anchors.verticalCenter: parent.verticalCenter
            IconButton { objectName: "btnRefresh"; iconName: "refresh"; tip: "Reload (Ctrl+R)" }
            IconButton { objectName: "btnSearch"; iconName: "search"; tip: "Search" }
            IconButton { objectName: "btnShare"; iconName: "share"; tip: "Share" }
        }
    }

    UiList {
        id: tabs
        objectName: "typeList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        height: 72
        horizontal: true
        itemWidth: 208
        defaultItem: "MarketTab"
        property bool uiBlocksTouch: true
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        height: 1
        color: Theme.separator
    }
    Rectangle {
        objectName: "pageLoading"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        height: 4
        color: Theme.accent
        visible: root.c3 === 1
    }

    RowLayout {
        id: filters
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.margins: Theme.grid * 2
        height: Theme.touch
        spacing: Theme.grid * 2
        RoundButton {
            id: sizeButton
            objectName: "btnSize"
            tip: "Skin size"
            iconName: "chevron"
            selected: root.c2 === 1
            Layout.fillWidth: true
        }
        RoundButton {
            id: sortButton
            objectName: "btnSort"
            tip: "Order"
            iconName: "chevron"
            selected: root.c1 === 1
            Layout.fillWidth: true
        }
    }

    SkinGrid {
        id: skins
        objectName: "skinList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: filters.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.grid
        anchors.rightMargin: Theme.grid
        anchors.topMargin: Theme.grid * 2
    }

    Column {
        anchors.centerIn: skins
        width: parent.width - Theme.grid * 8
        spacing: Theme.grid * 2
        UiText {
            id: emptyText
            objectName: "emptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            text: "No skins here yet"
            visible: false
        }
        Text {
            visible: emptyText.visible
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Pull down to look again, or pick another category."
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.textSecondary
        }
    }

    // The open drop-down lies over the list.
    component Options: Rectangle {
        default property alias entries: column.data
        property real entryWidth: 300
        property bool uiBlocksTouch: true
        width: column.width + Theme.grid * 2
        height: column.height + Theme.grid * 2
        radius: Theme.radiusPanel
        color: Theme.panel
        border.width: 2
        border.color: Theme.separator
        z: 10
        Column {
            id: column
            x: Theme.grid
            y: Theme.grid
            width: entryWidth
            spacing: Theme.grid
        }
    }
    Options {
        x: filters.x + sizeButton.x - Theme.grid
        y: filters.y + filters.height + Theme.grid
        visible: root.c2 === 1
        entryWidth: sizeButton.width
        RoundButton { objectName: "btnSizeAll"; width: parent.width }
        RoundButton { objectName: "btnSize64"; width: parent.width }
        RoundButton { objectName: "btnSize128"; width: parent.width }
    }
    Options {
        x: filters.x + sortButton.x - Theme.grid
        y: filters.y + filters.height + Theme.grid
        visible: root.c1 === 1
        entryWidth: sortButton.width
        RoundButton { objectName: "btnSortView"; width: parent.width }
        RoundButton { objectName: "btnSortTime"; width: parent.width }
    }
}
