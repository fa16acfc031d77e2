import QtQuick
import QtQuick.Layouts

// The colour selector panel over the editor screens: a hue/saturation/value area with a hue strip,
// the chosen colour next to its hex code, and red, green, blue and alpha sliders, all editing one
// colour (the picker "colorPicker", four channels 0..1). Every colour is kept on whole bytes, as
// skins store them.
CardDialog {
    id: root
    title: "Colour"
    closeName: "btnClose"
    primaryName: "btnOk"
    cancelName: "btnCancel"
    primaryTitle: "OK"
    cancelTitle: "Cancel"
    cardWidth: 640

    UiTransition {
        objectName: "open"
        target: root
        effect: "open"
        duration: Theme.openSeconds
    }
    UiTransition {
        objectName: "quit"
        target: root
        effect: "quit"
        duration: 0.2
    }

    // A channel slider 0..255 over a gradient of the colours it reaches.
    component ChannelSlider: Item {
        id: slider
        property string uiKind: "slider"
        property bool grayed: false
        property int value: 0
        property color from: "black"
        property color to: "white"
        property bool checker: false
        signal moved(int value)
        implicitHeight: 56

        function valueAt(px) {
            return Math.round(Math.max(0, Math.min(1, (px - knob.width / 2) / (width - knob.width))) * 255)
        }

        Rectangle {
            id: track
            anchors.verticalCenter: parent.verticalCenter
            x: knob.width / 2 - height / 2
            width: parent.width - knob.width + height
            height: 24
            radius: height / 2
            clip: true
            color: "transparent"
            Checker {
                anchors.fill: parent
                cell: 6
                visible: slider.checker
            }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                border.width: 1
                border.color: Theme.separator
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: slider.from }
                    GradientStop { position: 1.0; color: slider.to }
                }
            }
        }
        Rectangle {
            id: knob
            width: 40
            height: 40
            radius: 20
            anchors.verticalCenter: parent.verticalCenter
            x: slider.value / 255 * (slider.width - width)
            color: Theme.text
            border.width: 3
            border.color: Theme.background
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            function take(mouse) {
                const v = slider.valueAt(mouse.x)
                if (v !== slider.value) slider.moved(v)
            }
            onPressed: (mouse) => take(mouse)
            onPositionChanged: (mouse) => take(mouse)
        }
    }

    // One slider row: the channel's letter, the slider, its value.
    component ChannelRow: RowLayout {
        id: row
        property string letter: ""
        property string sliderName: ""
        property int value: 0
        property color from: "black"
        property color to: "white"
        property bool checker: false
        signal moved(int value)
        width: parent ? parent.width : 0
        spacing: Theme.grid * 2
        Text {
            text: row.letter
            Layout.preferredWidth: 28
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            color: Theme.textSecondary
        }
        ChannelSlider {
            objectName: row.sliderName
            Layout.fillWidth: true
            value: row.value
            from: row.from
            to: row.to
            checker: row.checker
            onMoved: (v) => row.moved(v)
        }
        Text {
            text: row.value
            Layout.preferredWidth: 56
            horizontalAlignment: Text.AlignRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.text
        }
    }

    Item {
        id: picker
        objectName: "colorPicker"
        // The toolkit's colour picker contract: r, g, b, a in 0..1, setChannels() from code,
        // changed() on every user edit.
        property string uiKind: "colorpicker"
        property bool grayed: false
        width: parent.width
        height: pickerColumn.implicitHeight

        // The colour in bytes and in hue/saturation/value (hue and saturation are kept where the
        // colour does not define them: grey has no hue, black no saturation).
        property int red: 255
        property int green: 0
        property int blue: 0
        property int alpha: 255
        property real hue: 0
        property real sat: 1
        property real val: 1
        readonly property real r: red / 255
        readonly property real g: green / 255
        readonly property real b: blue / 255
        readonly property real a: alpha / 255
        signal changed()

        function byteOf(f) { return Math.max(0, Math.min(255, Math.round(f * 255))) }
        function hex2(n) { return (n < 16 ? "0" : "") + n.toString(16).toUpperCase() }
        function hexText() {
            return hex2(red) + hex2(green) + hex2(blue) + (alpha === 255 ? "" : hex2(alpha))
        }

        // Takes a colour in bytes; `deriveHsv` when it did not come from the area.
        function commit(nr, ng, nb, na, deriveHsv, fromHex) {
            red = nr; green = ng; blue = nb; alpha = na
            if (deriveHsv) {
                const c = Qt.rgba(nr / 255, ng / 255, nb / 255, 1)
                if (c.hsvValue > 0 && c.hsvSaturation > 0 && c.hsvHue >= 0) hue = c.hsvHue
                if (c.hsvValue > 0) sat = c.hsvSaturation
                val = c.hsvValue
            }
            if (!fromHex) hexField.text = hexText()
        }
        // From code: no changed().
        function setChannels(nr, ng, nb, na) {
            commit(byteOf(nr), byteOf(ng), byteOf(nb), byteOf(na), true, false)
        }
        // The user's edits.
        function setHsv(h, s, v) {
            hue = Math.max(0, Math.min(359 / 360, h))
            sat = Math.max(0, Math.min(1, s))
            val = Math.max(0, Math.min(1, v))
            const c = Qt.hsva(hue, sat, val, 1)
            commit(byteOf(c.r), byteOf(c.g), byteOf(c.b), alpha, false, false)
            changed()
        }
        // "RRGGBB" or "RRGGBBAA", with or without "#"; false for anything else.
        function setHex(text) {
            const t = text.trim().replace(/^#/, "")
            if (!/^([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/.test(t)) return false
            const n = (i) => parseInt(t.substr(i, 2), 16)
            commit(n(0), n(2), n(4), t.length === 8 ? n(6) : 255, true, true)
            changed()
            return true
        }
        function setBytes(nr, ng, nb, na, deriveHsv) {
            commit(nr, ng, nb, na, deriveHsv, false)
            changed()
        }

        Column {
            id: pickerColumn
            width: parent.width
            spacing: Theme.grid * 2

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.grid * 2

                // Saturation left to right, value bottom to top, in the current hue.
                Item {
                    id: svArea
                    objectName: "svArea"
                    property bool uiBlocksTouch: true
                    width: 440
                    height: 360
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusButton
                        color: Qt.hsva(picker.hue, 1, 1, 1)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusButton
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "white" }
                            GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0) }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusButton
                        border.width: 1
                        border.color: Theme.separator
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0) }
                            GradientStop { position: 1.0; color: "black" }
                        }
                    }
                    Rectangle {
                        width: 32
                        height: 32
                        radius: 16
                        x: picker.sat * svArea.width - width / 2
                        y: (1 - picker.val) * svArea.height - height / 2
                        color: "transparent"
                        border.width: 4
                        border.color: picker.val > 0.5 ? Theme.background : "white"
                    }
                    MouseArea {
                        anchors.fill: parent
                        preventStealing: true
                        function take(mouse) {
                            picker.setHsv(picker.hue, mouse.x / svArea.width, 1 - mouse.y / svArea.height)
                        }
                        onPressed: (mouse) => take(mouse)
                        onPositionChanged: (mouse) => take(mouse)
                    }
                }

                // Hue from the top (red) through the colours back to red.
                Item {
                    id: hueStrip
                    objectName: "hueStrip"
                    property bool uiBlocksTouch: true
                    width: 56
                    height: svArea.height
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusButton
                        border.width: 1
                        border.color: Theme.separator
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Qt.hsva(0, 1, 1, 1) }
                            GradientStop { position: 1 / 6; color: Qt.hsva(1 / 6, 1, 1, 1) }
                            GradientStop { position: 2 / 6; color: Qt.hsva(2 / 6, 1, 1, 1) }
                            GradientStop { position: 3 / 6; color: Qt.hsva(3 / 6, 1, 1, 1) }
                            GradientStop { position: 4 / 6; color: Qt.hsva(4 / 6, 1, 1, 1) }
                            GradientStop { position: 5 / 6; color: Qt.hsva(5 / 6, 1, 1, 1) }
                            GradientStop { position: 1.0; color: Qt.hsva(0, 1, 1, 1) }
                        }
                    }
                    Rectangle {
                        x: -4
                        width: parent.width + 8
                        height: 12
                        radius: 6
                        y: picker.hue * hueStrip.height - height / 2
                        color: "transparent"
                        border.width: 3
                        border.color: "white"
                    }
                    MouseArea {
                        anchors.fill: parent
                        preventStealing: true
                        function take(mouse) {
                            picker.setHsv(mouse.y / hueStrip.height, picker.sat, picker.val)
                        }
                        onPressed: (mouse) => take(mouse)
                        onPositionChanged: (mouse) => take(mouse)
                    }
                }
            }

            RowLayout {
                width: parent.width
                spacing: Theme.grid * 2
                Swatch {
                    id: chosen
                    objectName: "pickerColor"
                    Layout.preferredWidth: Theme.touch
                    Layout.preferredHeight: Theme.touch
                    fillColor: Qt.rgba(picker.r, picker.g, picker.b, picker.a)
                }
                Text {
                    text: "#"
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    color: Theme.textSecondary
                }
                UiInput {
                    id: hexField
                    objectName: "hexField"
                    Layout.fillWidth: true
                    text: "FF0000"
                    maximumLength: 9
                    inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                    font.family: "DejaVu Sans Mono"
                    onTextEdited: picker.setHex(text)
                    // A code left half typed goes back to the colour's code.
                    onEditingFinished: text = picker.hexText()
                }
            }

            ChannelRow {
                letter: "R"
                sliderName: "sliderR"
                value: picker.red
                from: Qt.rgba(0, picker.green / 255, picker.blue / 255, 1)
                to: Qt.rgba(1, picker.green / 255, picker.blue / 255, 1)
                onMoved: (v) => picker.setBytes(v, picker.green, picker.blue, picker.alpha, true)
            }
            ChannelRow {
                letter: "G"
                sliderName: "sliderG"
                value: picker.green
                from: Qt.rgba(picker.red / 255, 0, picker.blue / 255, 1)
                to: Qt.rgba(picker.red / 255, 1, picker.blue / 255, 1)
                onMoved: (v) => picker.setBytes(picker.red, v, picker.blue, picker.alpha, true)
            }
            ChannelRow {
                letter: "B"
                sliderName: "sliderB"
                value: picker.blue
                from: Qt.rgba(picker.red / 255, picker.green / 255, 0, 1)
                to: Qt.rgba(picker.red / 255, picker.green / 255, 1, 1)
                onMoved: (v) => picker.setBytes(picker.red, picker.green, v, picker.alpha, true)
            }
            ChannelRow {
                letter: "A"
                sliderName: "sliderA"
                value: picker.alpha
                checker: true
                from: Qt.rgba(picker.red / 255, picker.green / 255, picker.blue / 255, 0)
                to: Qt.rgba(picker.red / 255, picker.green / 255, picker.blue / 255, 1)
                onMoved: (v) => picker.setBytes(picker.red, picker.green, picker.blue, v, false)
            }
        }
    }
}
