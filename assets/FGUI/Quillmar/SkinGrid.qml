import QtQuick

// The grid of skin cards of the market list and the search: as many columns as fit the width (at
// least two), each card made from "h_SkinStore_resource". Scrolling into the end loads the next
// page as a pull-up does.
UiList {
    id: grid
    columns: Math.max(2, Math.floor(width / 330))
    itemHeight: 356
    defaultItem: "ui://Quillmar/h_SkinStore_resource"
    onAtYEndChanged: {
        if (atYEnd && moving && contentHeight > height)
            pullUpRelease()
    }
}
