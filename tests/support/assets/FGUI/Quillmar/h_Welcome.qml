import QtQuick
import QtQuick.Layouts

// The sample window of the tests and benchmarks, laid out as a start screen: name, a sample face,
// the model choice (a radio group), a tool strip, toggles and the ways on.
UiWindow {
    id: root
    property int c1: 0
    property int c1Pages: 2

    UiTransition {
        objectName: "quit"
        target: root
        effect: "quit"
        duration: Theme.quitSeconds
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    // A soft lighter band behind the picture.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 620
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panel }
            GradientStop { position: 1.0; color: Theme.background }
        }
    }

    RowLayout {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.grid * 2
        IconButton { objectName: "btnMenu"; iconName: "menu" }
        Item { Layout.fillWidth: true }
        IconButton { objectName: "btnShare"; iconName: "share" }
        IconButton { objectName: "btnSetting"; iconName: "settings" }
    }

    ColumnLayout {
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.grid * 5
        anchors.rightMargin: Theme.grid * 5
        anchors.bottomMargin: Theme.grid * 5
        spacing: Theme.grid * 2

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 240
            Layout.preferredHeight: 240
            radius: Theme.radiusPanel + 8
            color: Theme.canvas
            border.width: 2
            border.color: Theme.separator
            UiLoader {
                objectName: "ivPreview"
                anchors.fill: parent
                anchors.margins: Theme.grid * 2
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: Theme.grid
            Text {
                objectName: "tvTitle"
                property string uiKind: "text"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Quillmar"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHero
                font.bold: true
                color: Theme.text
            }
            UiText {
                objectName: "tvSubtitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Skins for your blocky hero, pixel by pixel"
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
            }
        }

        // Model choice: a radio group.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: modelColumn.implicitHeight + Theme.grid * 4
            radius: Theme.radiusPanel
            color: Theme.panel
            ColumnLayout {
                id: modelColumn
                anchors.fill: parent
                anchors.margins: Theme.grid * 2
                spacing: Theme.grid * 2
                UiText {
                    text: "Character model"
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textSecondary
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.grid * 2
                    RoundButton {
                        objectName: "btnSteve"
                        mode: "radio"
                        group: "model"
                        selected: true
                        title: "Classic arms"
                        Layout.fillWidth: true
                    }
                    RoundButton {
                        objectName: "btnAlex"
                        mode: "radio"
                        group: "model"
                        title: "Slim arms"
                        Layout.fillWidth: true
                    }
                }
            }
        }

        // The tools, as the editors show them.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: toolRow.implicitHeight + Theme.grid * 4
            radius: Theme.radiusPanel
            color: Theme.panel
            RowLayout {
                id: toolRow
                anchors.fill: parent
                anchors.margins: Theme.grid * 2
                Repeater {
                    model: [
                        { name: "btnDraw", icon: "brush", title: "Brush" },
                        { name: "btnMosaicDraw", icon: "mosaic", title: "Mosaic" },
                        { name: "btnClearColor", icon: "eraser", title: "Eraser" },
                        { name: "btnFillColor", icon: "fill", title: "Fill" },
                        { name: "btnGetColor", icon: "picker", title: "Picker" }
                    ]
                    ToolButton {
                        required property var modelData
                        required property int index
                        objectName: modelData.name
                        iconName: modelData.icon
                        title: modelData.title
                        mode: "radio"
                        group: "tool"
                        selected: index === 0
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.grid * 2
            ToggleChip { objectName: "btnSound"; iconName: "sound"; title: "Click sounds" }
            ToggleChip { objectName: "btnGrid"; iconName: "eye"; title: "Grid lines"; selected: true }
        }

        UiText {
            objectName: "tvHint"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
            text: root.c1 === 0 ? "Pick a model and start drawing" : "The editor opens here soon"
        }

        Item { Layout.fillHeight: true }

        RoundButton {
            objectName: "btnStart"
            primary: true
            iconName: "brush"
            title: "Start drawing"
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.grid * 2
            RoundButton {
                objectName: "btnMySkins"
                iconName: "layers"
                title: "My skins"
                Layout.fillWidth: true
            }
            RoundButton {
                objectName: "btnSkinMarket"
                iconName: "market"
                title: "Skin market"
                Layout.fillWidth: true
            }
        }
    }
}
