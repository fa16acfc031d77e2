import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillmar.Native

// Behaviour of every button: click, selected state by mode ("common", "check", "radio" with a
// `group` inside its window), enabled and greyed looks, hover, the tooltip (`tip`: its name and
// shortcut) and the click sound. Looks come from the buttons built on it; a disabled button shows
// at 40 % opacity with no hover.
Item {
    id: button
    property string uiKind: "button"
    property string mode: "common"
    property string group: ""
    property bool selected: false
    property bool grayed: false
    property string title: ""
    property string tip: ""
    readonly property bool pressed: touchArea.pressed
    readonly property bool hovered: enabled && hover.hovered
    signal clicked()

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: (!enabled || grayed) ? Theme.disabledOpacity : 1.0

    function performClick() {
        if (!enabled)
            return
        if (mode === "check")
            selected = !selected
        else if (mode === "radio")
            selected = true
        UiSound.click()
        clicked()
    }

    function windowRoot() {
        let top = button
        for (let p = button.parent; p; p = p.parent) {
            top = p
            if (p.uiWindow === true)
                return p
        }
        return top
    }

    function clearPeers(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child !== button && child.uiKind === "button" && child.mode === "radio"
                    && child.group === button.group)
                child.selected = false
            clearPeers(child)
        }
    }

    onSelectedChanged: {
        if (selected && mode === "radio" && group !== "")
            clearPeers(windowRoot())
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        onClicked: button.performClick()
    }
    HoverHandler { id: hover }
    ToolTip.visible: button.tip !== "" && button.hovered
    ToolTip.text: button.tip
    ToolTip.delay: 600
}
