import QtQml

// A named animation. The toolkit drives `progress` from 0 to 1 on the runtime clock; `effect`
// says what moves on `target`: "quit" (fade out, scale to 96 %), "open" (the reverse), "slide"
// (in from dx/dy, for size panels), "spin" (one turn, loading marks), "pulse" (fade out and back).
QtObject {
    id: transition
    property string uiKind: "transition"
    property var target: null
    property string effect: "quit"
    property real duration: 0.3
    property real progress: 0
    property real dx: 0
    property real dy: 0
    property real restX: 0
    property real restY: 0

    function outQuad(t) { return 1 - (1 - t) * (1 - t) }

    onProgressChanged: {
        if (!target)
            return
        const e = outQuad(progress)
        if (effect === "quit") {
            target.opacity = 1 - e
            target.scale = 1 - 0.04 * e
        } else if (effect === "open") {
            target.opacity = e
            target.scale = 0.96 + 0.04 * e
        } else if (effect === "slide") {
            target.x = restX + dx * (1 - e)
            target.y = restY + dy * (1 - e)
            target.opacity = e
        } else if (effect === "spin") {
            target.rotation = 360 * progress
        } else if (effect === "pulse") {
            target.opacity = 0.35 + 0.65 * Math.abs(1 - 2 * progress)
        }
    }
}
