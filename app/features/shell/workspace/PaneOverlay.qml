import QtQuick
import Kalimor

// A drawer over the whole window: a 38 % scrim that closes it on a tap, and
// the drawer itself at the left or right edge.
Item {
    id: overlay

    property bool fromLeft: true
    property real drawerWidth: 300
    property color drawerColor: Theme.roles.surface
    default property alias content: drawer.data

    signal closeRequested()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.38)

        TapHandler { onTapped: overlay.closeRequested() }
        // Nothing under the scrim gets the pointer.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
            onClicked: overlay.closeRequested()
        }
    }

    // The drawer's raised edge: a shadow falling onto the scrim.
    Rectangle {
        x: overlay.fromLeft ? drawer.width : drawer.x - width
        width: 18
        height: overlay.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: overlay.fromLeft ? Qt.rgba(0, 0, 0, 0.35) : "transparent" }
            GradientStop { position: 1; color: overlay.fromLeft ? "transparent" : Qt.rgba(0, 0, 0, 0.35) }
        }
    }

    Rectangle {
        id: drawer
        x: overlay.fromLeft ? 0 : overlay.width - width
        width: overlay.drawerWidth
        height: overlay.height
        color: overlay.drawerColor

        // Clicks inside the drawer stay there.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            z: -1
        }
    }
}
