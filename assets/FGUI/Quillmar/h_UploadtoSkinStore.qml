import QtQuick

// Uploading a skin to the market, or editing the information of one's own market skin: its name,
// its category (only those that take the skin's size) and whether everyone may see it. The
// behaviour sets the title.
CardDialog {
    id: root
    title: "Upload to Skin Store"
    titleName: "tvTitle"
    closeName: "btnClose"
    primaryName: "btnOK"
    cancelName: "btnCancel"
    primaryTitle: "OK"
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    UiText { text: "Name"; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
    UiInput { objectName: "inputName"; width: parent.width; placeholderText: "Skin name" }
    UiText { text: "Category"; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
    UiCombo { objectName: "comboType"; width: parent.width; prompt: "No category for this size" }
    UiText { text: "Who can see it"; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
    UiCombo { objectName: "comboPublic"; width: parent.width }
    UiButton {
        id: agreement
        objectName: "btnAgreement"
        width: parent.width
        height: 64
        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: "Publishing means you accept the <u>market terms</u>."
            textFormat: Text.StyledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            color: agreement.pressed ? Theme.accent : Theme.textSecondary
        }
    }
}
