import QtQuick
import QtQuick.Layouts

// The colour picker: a palette, red/green/blue/alpha sliders and a hex field, all editing one
// colour held as four channels 0..1. `changed()` fires on every user edit.
Item {
    id: picker
    property string uiKind: "colorpicker"
    property bool grayed: false
    property real r: 1
    property real g: 0
    property real b: 0
    property real a: 1
    readonly property color color: Qt.rgba(r, g, b, a)
    readonly property var palette: [
        "#000000", "#404040", "#808080", "#C0C0C0", "#FFFFFF", "#7A3B12", "#C46A2B", "#E7B28C",
        "#FF0000", "#FF6000", "#FFEB04", "#00FF00", "#00FFFF", "#0000FF", "#7800FF", "#FF3EA5"
    ]
    signal changed()

    implicitWidth: 592
    implicitHeight: layout.implicitHeight

    function setChannels(nr, ng, nb, na) {
        r = Math.max(0, Math.min(1, nr))
        g = Math.max(0, Math.min(1, ng))
        b = Math.max(0, Math.min(1, nb))
        a = Math.max(0, Math.min(1, na))
    }

    function hex2(v) {
        const s = Math.round(v * 255).toString(16).toUpperCase()
        return s.length < 2 ? "0" + s : s
    }
    readonly property string hexText: hex2(r) + hex2(g) + hex2(b) + (a < 1 ? hex2(a) : "")

    // "RRGGBB" or "RRGGBBAA", with or without '#'; anything else is ignored.
    function applyHex(text) {
        const t = text.replace("#", "").trim()
        if (!/^([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$/.test(t))
            return false
        const v = i => parseInt(t.substring(i, i + 2), 16) / 255
        setChannels(v(0), v(2), v(4), t.length === 8 ? v(6) : 1)
        return true
    }

    ColumnLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Theme.grid * 2

        Grid {
            columns: 8
            spacing: Theme.grid
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: picker.palette
                Swatch {
                    required property string modelData
                    objectName: "palette" + index
                    required property int index
                    width: 64
                    height: 64
                    fillColor: modelData
                    ring: Qt.colorEqual(Qt.rgba(picker.r, picker.g, picker.b, 1), modelData) && picker.a === 1
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            const c = Qt.color(parent.modelData)
                            picker.setChannels(c.r, c.g, c.b, 1)
                            picker.changed()
                        }
                    }
                }
            }
        }

        Repeater {
            model: [
                { name: "sliderR", label: "R", tint: "#FF5A5F" },
                { name: "sliderG", label: "G", tint: "#3DDC84" },
                { name: "sliderB", label: "B", tint: "#4C8DFF" },
                { name: "sliderA", label: "A", tint: "#C0C4CE" }
            ]
            RowLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: Theme.grid * 2
                UiText {
                    text: modelData.label
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textSecondary
                    Layout.preferredWidth: 24
                }
                UiSlider {
                    objectName: modelData.name
                    Layout.fillWidth: true
                    trackColor: modelData.tint
                    value: [picker.r, picker.g, picker.b, picker.a][index]
                    onMoved: {
                        const c = [picker.r, picker.g, picker.b, picker.a]
                        c[index] = value
                        picker.setChannels(c[0], c[1], c[2], c[3])
                        picker.changed()
                    }
                }
                UiText {
                    text: Math.round([picker.r, picker.g, picker.b, picker.a][index] * 255)
                    font.pixelSize: Theme.fontCaption
                    horizontalAlignment: Text.AlignRight
                    Layout.preferredWidth: 56
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.grid * 2
            Swatch {
                objectName: "pickerPreview"
                fillColor: picker.color
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72
            }
            UiInput {
                id: hexInput
                objectName: "inputHex"
                Layout.fillWidth: true
                placeholderText: "RRGGBB"
                text: picker.hexText
                onAccepted: {
                    if (picker.applyHex(text))
                        picker.changed()
                    text = Qt.binding(() => picker.hexText)
                }
            }
        }
    }
}
