import QtQuick

// Opening a skin in one of the three editors.
CardDialog {
    id: root
    title: "Open in an editor"
    closeName: "btnClose"
    showCancel: false
    showPrimary: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    RoundButton { objectName: "btn3D"; title: "3D editor"; iconName: "model3d"; width: parent.width }
    RoundButton { objectName: "btnFlat"; title: "Flat editor"; iconName: "layers"; width: parent.width }
    RoundButton { objectName: "btnPart"; title: "Body-part editor"; iconName: "parts"; width: parent.width }
}
