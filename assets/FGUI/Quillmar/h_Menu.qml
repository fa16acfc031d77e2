import QtQuick

// The menu of the start screen: my skins, feedback and the size conversion.
CardDialog {
    id: root
    title: "Menu"
    closeName: "closeMenu"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    RoundButton { objectName: "mySkin"; title: "My skins"; iconName: "folder"; width: parent.width }
    RoundButton { objectName: "feedBack"; title: "Feedback"; iconName: "feedback"; width: parent.width }
    RoundButton { objectName: "btnChangeSize"; title: "64 to 128 pixels"; iconName: "switch"; width: parent.width }
}
