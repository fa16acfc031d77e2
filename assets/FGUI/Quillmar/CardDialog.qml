import QtQuick
import QtQuick.Layouts

// A dialog window: dimmed backdrop, a centred card with the title, a close cross top right,
// the content, and cancel (left) and primary (right, amber; coral when it destroys) actions. The
// names of the three buttons, and of the title when code sets it, are the window's to choose.
UiWindow {
    id: dialog
    // The screen under a dialog stays drawn behind the backdrop.
    property bool uiDialog: true
    property string title: ""
    property string primaryTitle: "OK"
    property string cancelTitle: "Cancel"
    property string closeName: "btnClose"
    property string primaryName: "btnOK"
    property string cancelName: "btnCancel"
    property string titleName: ""
    property bool primaryDestructive: false
    property bool showCancel: true
    property bool showPrimary: true
    property real cardWidth: 640
    default property alias content: body.data
    readonly property Item card: card

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        property bool uiBlocksTouch: true
        // Takes the presses and the hover: no button under the backdrop lights up or shows its tip.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }

    Rectangle {
        id: card
        property bool uiBlocksTouch: true
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: layout.implicitHeight + Theme.grid * 6
        radius: Theme.radiusPanel
        color: Theme.panel
        border.width: 1
        border.color: Theme.separator

        ColumnLayout {
            id: layout
            anchors.fill: parent
            anchors.margins: Theme.grid * 3
            spacing: Theme.grid * 3

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch - Theme.grid
                UiText {
                    objectName: dialog.titleName
                    anchors.left: parent.left
                    anchors.right: closeButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.title
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                IconButton {
                    id: closeButton
                    objectName: dialog.closeName
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.rightMargin: -Theme.grid * 2
                    iconName: "close"
                    tip: "Close (Esc)"
                }
            }
            Column {
                id: body
                Layout.fillWidth: true
                spacing: Theme.grid * 2
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.grid * 2
                visible: dialog.showCancel || dialog.showPrimary
                RoundButton {
                    objectName: dialog.cancelName
                    visible: dialog.showCancel
                    title: dialog.cancelTitle
                    Layout.fillWidth: true
                }
                RoundButton {
                    objectName: dialog.primaryName
                    visible: dialog.showPrimary
                    primary: !dialog.primaryDestructive
                    destructive: dialog.primaryDestructive
                    title: dialog.primaryTitle
                    Layout.fillWidth: true
                }
            }
        }
    }
}
