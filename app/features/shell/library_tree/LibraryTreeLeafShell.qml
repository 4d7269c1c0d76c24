import QtQuick
import Kalimor

// A clickable row: the hover and active tints, the accent bar at its left
// edge, and its content after the bar.
Item {
    id: shell

    // The tree's tints, given by the tree.
    property color primary
    property color activeTint
    property color hoverTint
    property color noTint
    property bool active
    readonly property bool hovered: shellHover.hovered
    default property alias content: holder.data

    signal tapped()

    Accessible.role: Accessible.Button

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: shell.active ? shell.activeTint : shell.hovered ? shell.hoverTint : shell.noTint

        Behavior on color {
            ColorAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
    }

    Rectangle {
        x: 1
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: shell.active ? 16 : 0
        radius: 1.5
        color: shell.primary

        Behavior on height {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
    }

    Item {
        id: holder

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
    }

    HoverHandler {
        id: shellHover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: shell.tapped()
    }
}
