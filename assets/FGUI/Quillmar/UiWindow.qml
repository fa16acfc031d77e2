import QtQuick

// Root of every window: full design size, marks the window for radio groups and look-ups.
Item {
    id: window
    property bool uiWindow: true
    property bool grayed: false
    width: 720
    height: 1280
}
