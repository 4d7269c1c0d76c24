import QtQuick
import Kalimor

// A vertical resize bar, 5 wide. Every drag update reports the movement since
// the previous one; the handle keeps no position, so the receiver's clamp
// decides how far its pane follows.
Rectangle {
    id: handle

    signal dragged(real dx)

    implicitWidth: 5
    color: hover.hovered || drag.active ? Qt.alpha(Theme.roles.primary, 0.35) : Theme.roles.divider
    Behavior on color { ColorAnimation { duration: 120 } }

    HoverHandler {
        id: hover
        cursorShape: Qt.SplitHCursor
    }

    DragHandler {
        id: drag

        property real last: 0

        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        cursorShape: Qt.SplitHCursor
        onActiveChanged: drag.last = 0
        onTranslationChanged: {
            const dx = drag.translation.x - drag.last
            drag.last = drag.translation.x
            if (dx !== 0)
                handle.dragged(dx)
        }
    }
}
