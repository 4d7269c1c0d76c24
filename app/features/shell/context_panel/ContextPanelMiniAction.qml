import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A small icon action of the context panel: muted, gold while active, faded
// while disabled; its tooltip is its accessible name.
B.AbstractButton {
    id: action

    property string iconName
    property string tooltip
    property bool active: false
    // false draws the outlined style.
    property bool filled: true

    implicitWidth: 26
    implicitHeight: 26
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: action.tooltip

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: action.iconName
            filled: action.filled
            size: 15
            color: action.active ? Theme.kalimorGold : Theme.colors.textMuted
            opacity: action.enabled ? 1 : 0.35
        }
    }

    background: Rectangle {
        radius: 7
        color: action.enabled && (action.hovered || action.down) ? Theme.roles.hover : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: 160
                easing.type: Easing.OutCubic
            }
        }

        Rectangle {
            anchors.fill: parent
            visible: action.visualFocus
            radius: 7
            color: "transparent"
            border.width: 2
            border.color: Theme.roles.primary
        }
    }

    HoverHandler { cursorShape: action.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }

    AppToolTip {
        text: action.tooltip
        visible: action.hovered && action.tooltip.length > 0
    }
}
