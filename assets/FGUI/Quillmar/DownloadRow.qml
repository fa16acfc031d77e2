import QtQuick

// One way to save a skin in the download windows: a wide button, and a help button beside it when
// `hintName` names one.
Item {
    id: row
    property string buttonName: ""
    property string hintName: ""
    property string title: ""
    property string iconName: ""
    width: parent ? parent.width : 560
    height: Theme.touch
    RoundButton {
        objectName: row.buttonName
        anchors.left: parent.left
        anchors.right: hint.visible ? hint.left : parent.right
        anchors.rightMargin: hint.visible ? Theme.grid : 0
        title: row.title
        iconName: row.iconName
    }
    IconButton {
        id: hint
        objectName: row.hintName
        visible: row.hintName !== ""
        anchors.right: parent.right
        iconName: "help"
    }
}
