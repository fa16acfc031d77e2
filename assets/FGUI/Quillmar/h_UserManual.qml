import QtQuick

// The user manual of the menu: the three video guides and the common problems.
CardDialog {
    id: root
    title: "User manual"
    closeName: "closeManual"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    RoundButton { objectName: "btnGestureVideo"; title: "Gestures"; iconName: "hand"; width: parent.width }
    RoundButton { objectName: "btnDrawVideo"; title: "Drawing"; iconName: "brush"; width: parent.width }
    RoundButton { objectName: "btnToMcVideo"; title: "Into the game"; iconName: "save"; width: parent.width }
    RoundButton { objectName: "btnCommonErrors"; title: "Common problems"; iconName: "warning"; width: parent.width }
}
