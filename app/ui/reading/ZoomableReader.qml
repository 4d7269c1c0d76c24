import QtQuick
import Kalimor

// Wraps a reading view so that the wheel with Cmd or Ctrl magnifies it about
// the pointer, up to `maxScale`; a double click returns to normal size. The
// child is laid out at the reader's size (`anchors.fill: parent`); only its
// painting and hit testing are transformed. The zoom logic is ZoomState's.
Item {
    id: reader

    property alias maxScale: zoomState.maxScale
    readonly property alias zoom: zoomState
    default property alias content: content.data

    clip: true

    ZoomState {
        id: zoomState
        windowActive: reader.Window.active
    }

    Item {
        id: content
        width: reader.width
        height: reader.height
        transform: [
            Scale { xScale: zoomState.scale; yScale: zoomState.scale },
            Translate { x: zoomState.offset.x; y: zoomState.offset.y }
        ]
    }

    // Above the content: takes the wheel and presses only while Cmd or Ctrl
    // comes with them, and lets everything else through to the content.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: zoomState.modifierHeld
        onWheel: wheel => wheel.accepted = zoomState.wheel(Qt.point(wheel.x, wheel.y), wheel.angleDelta, wheel.modifiers)
        onPressed: mouse => mouse.accepted = zoomState.takesPress(mouse.modifiers)
        onPositionChanged: mouse => zoomState.pointerMoved(mouse.modifiers)

        // Only while zoomed, so that at normal size taps reach the content
        // without waiting for a possible second one.
        TapHandler {
            enabled: zoomState.zoomed
            onDoubleTapped: zoomState.reset()
        }
    }
}
