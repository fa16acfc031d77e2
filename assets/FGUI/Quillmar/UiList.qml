import QtQuick

// A virtual list or grid: only items in view exist. The toolkit sets `itemUrl` from
// `defaultItem`, and the number of items; each item made is announced with itemCreated.
// `horizontal` lays the items out in one row (tab bars); an item that is a button reports its
// own clicks as item clicks.
GridView {
    id: list
    property string uiKind: "list"
    property bool grayed: false
    property int columns: 1
    property real itemHeight: 120
    property real itemWidth: 160
    property bool horizontal: false
    // "single": a clicked item becomes the selected one; "none": items keep their own state.
    property string selectionMode: "single"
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
    flow: horizontal ? GridView.FlowTopToBottom : GridView.FlowLeftToRight
    cellWidth: horizontal ? itemWidth : width / Math.max(1, columns)
    cellHeight: horizontal ? height : itemHeight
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
            onLoaded: {
                const made = item
                if (made.uiKind === "button")
                    made.clicked.connect(function() { list.itemClicked(made) })
                list.itemCreated(cell.index, made)
            }
        }
    }
}
