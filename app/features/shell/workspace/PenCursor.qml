import QtQuick
import Kalimor
import Kalimor.Shell

// While a marking tool is chosen and the active tab is not a Quran tab, the
// tool's glyph follows the pointer over the whole centre and the system
// pointer is hidden there. It only listens: every press, drag and hover still
// reaches the views below.
Item {
    id: overlay

    readonly property bool engaged: Selection.hasAnnotationTool && Tabs.activeKind !== "quran"
    readonly property string kind: Selection.annotationToolKind
    readonly property bool eraser: kind === "eraser"
    readonly property color toolColor: kind === "highlight"
                                       ? Theme.annotationColor(Selection.annotationToolColor, Theme.isDark)
                                       : Theme.kalimorGold
    // The pointer in the overlay, or null while it is elsewhere.
    property var position: null

    HoverHandler {
        id: hover
        enabled: overlay.engaged
        cursorShape: Qt.BlankCursor
        onPointChanged: overlay.position = hover.hovered ? hover.point.position : null
        onHoveredChanged: if (!hover.hovered) overlay.position = null
    }
    PointHandler {
        id: press
        enabled: overlay.engaged
        acceptedButtons: Qt.AllButtons
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onPointChanged: if (press.active) overlay.position = press.point.position
    }

    Item {
        id: glyph
        visible: overlay.engaged && overlay.position !== null
        x: overlay.position ? overlay.position.x - (overlay.eraser ? 5 : 2) : 0
        y: overlay.position ? overlay.position.y - (overlay.eraser ? 20 : 22) : 0
        width: 24
        height: 24

        EraserGlyph {
            visible: overlay.eraser
            size: 24
        }
        Icon {
            visible: !overlay.eraser
            name: ShellGeometry.penIcon(overlay.kind)
            size: 24
            color: Qt.rgba(0, 0, 0, 0.35)
        }
        Icon {
            visible: !overlay.eraser
            x: 0.5
            y: 0.5
            name: ShellGeometry.penIcon(overlay.kind)
            size: 23
            color: overlay.toolColor
        }
    }
}
