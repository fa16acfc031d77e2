import QtQuick

// Which parts of the model to hide: a selected part is hidden.
CardDialog {
    id: root
    title: "Body parts"
    closeName: "btnClose"
    primaryName: "btnOk"
    cancelName: "btnCancel"
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiText {
        width: parent.width
        text: "Selected parts are hidden"
        font.pixelSize: Theme.fontCaption
        color: Theme.textSecondary
    }
    Grid {
        columns: 2
        spacing: Theme.grid * 2
        Repeater {
            model: [
                { name: "btnHead", title: "Head" }, { name: "btnBody", title: "Body" },
                { name: "btnLeftArm", title: "Left arm" }, { name: "btnRightArm", title: "Right arm" },
                { name: "btnLeftLeg", title: "Left leg" }, { name: "btnRightLed", title: "Right leg" }
            ]
            ToggleChip {
                required property var modelData
                objectName: modelData.name
                title: modelData.title
                iconName: selected ? "close" : "eye"
                width: 288
            }
        }
    }
}
