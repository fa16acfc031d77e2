import QtQuick

// A small round "?" button that opens a help window; it sits inside a row, which it does not click.
IconButton {
    iconName: "help"
    tip: "Help"
    implicitWidth: Theme.touch - Theme.grid * 2
    implicitHeight: Theme.touch - Theme.grid * 2
}
