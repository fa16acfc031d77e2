import QtQuick

// A virtual list or grid: only items in view exist. The toolkit sets `itemUrl` from
// `defaultItem`, and the number of items; each item made is announced with itemCreated.
GridView {
    id: list
    property string uiKind: "list"
    property bool grayed: false
    property int columns: 1
    property real itemHeight: 120
    property string defaultItem: ""
    property string itemUrl: ""
    property int numItems: 0
    // How far past the end a pull must go to count on release.
    property real pullThreshold: 96
    signal itemCreated(var index, var item)
    signal itemClicked(var item)
    signal pullDownRelease()
    signal pullUpRelease()

    function rebuild() {
        model = 0
        model = numItems
        forceLayout()
    }

    clip: true
    cacheBuffer: 0
    reuseItems: false
    cellWidth: width / Math.max(1, columns)
    cellHeight: itemHeight
    boundsBehavior: Flickable.DragOverBounds
    model: 0

    onDragEnded: {
        if (verticalOvershoot < -pullThreshold)
            pullDownRelease()
        else if (verticalOvershoot > pullThreshold)
            pullUpRelease()
    }

    delegate: Item {
        id: cell
        required property int index
        width: list.cellWidth
        height: list.cellHeight
        MouseArea {
            anchors.fill: parent
            onClicked: list.itemClicked(content.item)
        }
        Loader {
            id: content
            anchors.fill: parent
            anchors.margins: Theme.grid / 2
            source: list.itemUrl
            onLoaded: list.itemCreated(cell.index, item)
        }
    }
}
